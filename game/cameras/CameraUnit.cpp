#include "game/cameras/CameraUnit.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "game/cameras/CamerasManager.h"

namespace Orbel::Visual::Cameras {

int32_t CameraUnit::NameToId(std::string_view name) {
    uint32_t hash = 2166136261u;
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

void CameraUnit::Describe(engine::TypeBuilder<CameraUnit>& type) {
    type.Base<engine::Behaviour>()
        .Field("_defaultTransformPivot", &CameraUnit::_defaultTransformPivot)
        .Field("_cameraType", &CameraUnit::_cameraType);
}

}  // namespace Orbel::Visual::Cameras
