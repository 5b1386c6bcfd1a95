/*
 * Gives a camera rig its numeric id, registers it with the scene's manager and drives its
 * transform by tweens. Awake has to run before the move and reset methods, because they
 * dereference the transform it stores. Each of them kills the running tweens before it changes the
 * pose, so two moves never compete.
 */
#include "game/cameras/CameraUnit.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/CamerasManager.h"

namespace Orbel::Visual::Cameras {

int32_t CameraUnit::NameToId(std::string_view name) {
    uint32_t hash = 2166136261u;
    // The bytes are read as unsigned char, so one above 127 is not sign-extended into the upper
    // bits of the hash.
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

void CameraUnit::Awake() {
    id_ = NameToId(gameObject()->name());
    _transform = transform();
    cameraComponent_ = GetComponentInChildren<engine::Camera>();
    if (CamerasManager* manager = CamerasManager::Instance())
        manager->AddCameraUnit(this);
    else
        engine::Log::Warning("camera rig \"{}\" found no CamerasManager and stays unregistered", name());
}

void CameraUnit::MoveCameraToTransform(const engine::Transform& target, float time) {
    engine::Tweens::Kill(*_transform);
    engine::Tweens::Move(*_transform, target.position(), time);
    engine::Tweens::Rotate(*_transform, target.eulerAngles(), time, engine::RotateMode::Shortest);
}

void CameraUnit::MoveCameraToTransform(const engine::Transform& target, const CameraAnimSettings& animSettings) {
    engine::Tweens::Kill(*_transform);
    engine::Tweens::Move(*_transform, target.position(), animSettings.moveTime).SetEase(animSettings.moveEase);
    // Without rotation data the rig keeps the angle it has now, even in the middle of a turn,
    // since the kill above stopped that as well.
    if (animSettings.hasRotationData)
        engine::Tweens::Rotate(*_transform, target.eulerAngles(), animSettings.rotationTime, engine::RotateMode::Shortest)
            .SetEase(animSettings.rotationEase);
}

void CameraUnit::ResetTransform() {
    if (!_defaultTransformPivot) return;
    // A tween left alive would go on writing its own pose over the one set here.
    engine::Tweens::Kill(*_transform);
    _transform->SetPosition(_defaultTransformPivot->position());
    _transform->SetRotation(_defaultTransformPivot->rotation());
}

void CameraUnit::Describe(engine::TypeBuilder<CameraUnit>& type) {
    type.Base<engine::Behaviour>()
        .Field("_defaultTransformPivot", &CameraUnit::_defaultTransformPivot)
        .Field("_cameraType", &CameraUnit::_cameraType)
        .Method("ResetTransform", &CameraUnit::ResetTransform);
}

}  // namespace Orbel::Visual::Cameras
