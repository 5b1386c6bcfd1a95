/*
 * Copies vectors, quaternions and poses component by component between glm and Bullet, with no
 * change of axes or units.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/MathTypes.h"

// Conversions between the engine's glm types and Bullet's.
namespace engine::bt {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
inline Vector3 ToVector3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The glm constructor takes w first, Bullet's takes it last. Mixing them up still compiles but
// gives another rotation: identity is {1, 0, 0, 0} here and {0, 0, 0, 1} in Bullet.
inline Quaternion ToQuaternion(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine::bt
