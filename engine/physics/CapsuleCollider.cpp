/*
 * Builds a Bullet capsule from a radius, a whole height and an axis, under the object's scale. The
 * setters store their value and then call ShapeChanged, so a later CreateShape works from the new
 * values.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <stdexcept>
#include <string>

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // Checked before the value is stored, so a refused direction leaves the collider as it was;
    // CreateShape indexes the scale with it.
    if (value < 0 || value > 2) throw std::out_of_range("capsule direction " + std::to_string(value) + " is not 0, 1 or 2");
    direction_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    // a is the axis along the capsule, b and c the two across it: direction 2 gives a = 2, b = 0,
    // c = 1.
    const int a = direction_, b = (direction_ + 1) % 3, c = (direction_ + 2) % 3;
    // The cross section must stay round, so the larger scale across the axis counts for both. With
    // radius 0.5, height 2 and direction 1, scale (1, 3, 2) gives radius 1 and a straight part of
    // 6 - 2 = 4; scale (4, 1, 1) gives radius 2 and a straight part clamped to 0, a sphere.
    const float radius = radius_ * std::max(s[b], s[c]);
    // Bullet's height is the straight part between the caps.
    const float straight = std::max(height_ * s[a] - 2 * radius, 0.0f);
    switch (direction_) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, straight);
        // Bullet's plain capsule stands along Y, which is direction 1.
        default: return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

}  // namespace engine
