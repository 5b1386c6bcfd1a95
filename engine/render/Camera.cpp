/*
 * Converts between world space and screen pixels for a perspective camera, and finds the main
 * camera among the registered ones. ScreenPointToRay and ScreenToWorldPoint share
 * ThroughScreenPoint and then apply the transform, while WorldToScreenPoint goes through the view
 * and projection matrices. Both directions depend on the current Screen size, which must not be
 * zero.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"

namespace engine {

Camera* Camera::main() {
    // The registered cameras: the first object tagged "MainCamera" in hierarchy order, its first camera.
    return HierarchyOrder::First<Camera>(ComponentRegistry<Camera>::Of(EngineContext::Current().world()).items(),
                                         [](const Camera& c) { return c.CompareTag("MainCamera"); });
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// Our world is left-handed (+Z forward); glm's perspective looks down -Z, so the view matrix flips Z.
Matrix4x4 Camera::projectionMatrix() const {
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Matrix4x4 flipZ = glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));
    const Transform& t = *transform();
    // Built from position and rotation alone, so a scale on the object does not distort the view.
    const Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return flipZ * glm::inverse(cameraToWorld);
}

// Gives the camera-space point at depth 1 behind a pixel. On an 800 by 600 screen with a 90 degree
// field of view, (800, 300) has ndc (1, 0) and gives about (1.33, 0, 1).
Vector3 Camera::ThroughScreenPoint(float x, float y) const {
    const float ndcX = x / static_cast<float>(Screen::width()) * 2 - 1;
    const float ndcY = y / static_cast<float>(Screen::height()) * 2 - 1;
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return Vector3(ndcX * tanHalf * aspect(), ndcY * tanHalf, 1);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector3 local = ThroughScreenPoint(screenPoint.x, screenPoint.y);
    const Transform& t = *transform();
    // The local vector has z 1, so scaling it by nearClipPlane starts the ray on the near plane.
    return Ray(t.position() + t.rotation() * (local * nearClipPlane), t.rotation() * local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Transform& t = *transform();
    // The z of screenPoint is depth along the camera's forward axis, not distance along the ray; 0
    // gives the camera's own position.
    return t.position() + t.rotation() * (ThroughScreenPoint(screenPoint.x, screenPoint.y) * screenPoint.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(worldPoint, 1);
    const float w = clip.w;
    // w is 0 for a point level with the camera, where the division would fail.
    const Vector3 ndc = Vector3(clip) / (w != 0 ? w : 1.0f);
    const Vector3 local = glm::inverse(transform()->rotation()) * (worldPoint - transform()->position());
    return Vector3((ndc.x + 1) * 0.5f * static_cast<float>(Screen::width()),
                   (ndc.y + 1) * 0.5f * static_cast<float>(Screen::height()), local.z);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace engine
