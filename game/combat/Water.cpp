/*
 * Keeps the water at its starting X and Z offset from the main camera, plus a growing slide along
 * Z, and leaves its height alone. Awake must run before UpdateWater, which compares each new
 * distance with the stored one.
 */
#include "game/combat/Water.h"

#include <stdexcept>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraMovement.h"

void Water::Awake() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("the water \"" + name() + "\" needs a main camera");
    cameraTransform = camera->transform();
    startOffset = transform()->position() - cameraTransform->position();
    distance = engine::Vec3::Magnitude(startOffset);
    if (auto* follow = camera->GetComponent<CameraMovement>()) follow->water = this;
}

void Water::UpdateWater() {
    const engine::Vector3 camera = cameraTransform->position();
    const engine::Vector3 position(camera.x + startOffset.x, transform()->position().y, camera.z + startOffset.z + extraZOffset);
    transform()->SetPosition(position);
    // Leaving the slide out keeps its growth from feeding back into m. If m goes from 10 to 12,
    // the scale is multiplied by 1.064 and the slide grows by 3.1, which moves the water at the
    // next call.
    const engine::Vector3 reference(position.x, position.y, position.z - extraZOffset);
    const float m = engine::Vec3::Distance(reference, camera);
    transform()->SetLocalScale(transform()->localScale() * (1 + 0.032f * (m - distance)));
    extraZOffset += 1.55f * (m - distance);
    distance = m;
}

void Water::Describe(engine::TypeBuilder<Water>& type) { type.Base<engine::Behaviour>(); }
