#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

/// A perspective view of the scene. `Camera::main()` is the first enabled camera tagged "MainCamera".
/// Screen points are in pixels of the current screen (engine::Screen), origin bottom-left. The camera
/// sees the objects whose layer bit is set in `cullingMask`; how it is stacked with other cameras is
/// its CameraRenderData.
class Camera : public Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int32_t cullingMask = -1;  // every layer

    /// Whether objects on this layer (0-31) are drawn by this camera.
    bool Sees(int layer) const { return (static_cast<uint32_t>(cullingMask) >> layer) & 1u; }

    static Camera* main();

    float aspect() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    /// A screen point (x, y) in pixels at z world units along the view direction, and back: the
    /// world point there, and the screen point of a world point with its depth as z.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;

    static void Describe(TypeBuilder<Camera>& type);

protected:
    void Enlist() override { EnlistAs<Camera>(); }
    void Delist() override { DelistAs<Camera>(); }

private:
    /// The camera-space direction through a screen point, scaled to one unit of depth.
    Vector3 ThroughScreenPoint(float x, float y) const;
};

}  // namespace engine
