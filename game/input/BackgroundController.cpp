/*
 * Fits the background to the camera's view once, in Awake; later changes to the camera's angle,
 * range or aspect are not followed. References already set are kept, and only empty ones are
 * looked up. The sprite and the collider get the same size.
 */
#include "game/input/BackgroundController.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Orbel::InputSystem {

void BackgroundController::Awake() {
    // The references an editor would fill: from the object itself and from its parent chain.
    if (!renderer) renderer = GetComponent<engine::SpriteRenderer>();
    if (!collider) collider = GetComponent<engine::BoxCollider2D>();
    if (!camera) camera = GetComponentInParent<engine::Camera>();
    // Stays 0 without a camera, which gives the sprite and the collider zero size.
    float h = 0;
    if (camera) {
        // One unit nearer than the far plane, so the sprite is not clipped.
        const float z = camera->farClipPlane - 1;
        transform()->SetLocalPosition({0, 0, z});
        // A 90 degree view with z = 100 gives 2 * tan(45°) * 100 = 200.
        h = 2 * std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * z;
    }
    const float aspect = camera ? camera->aspect() : 1;
    if (renderer) renderer->size = {h * aspect, h};
    if (collider) collider->size = {h * aspect, h};
}

void BackgroundController::Describe(engine::TypeBuilder<BackgroundController>& type) {
    type.Base<engine::Behaviour>()
        .Field("renderer", &BackgroundController::renderer)
        .Field("collider", &BackgroundController::collider)
        .Field("camera", &BackgroundController::camera);
}

}  // namespace Orbel::InputSystem
