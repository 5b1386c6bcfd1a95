/*
 * Finds registered camera rigs by a linear scan that both public lookups share, each passing in
 * its own test. When ids or types are duplicated, the earliest registration wins.
 */
#include "game/cameras/CamerasManager.h"

#include "engine/assets/TypeBuilder.h"
#include "game/cameras/CameraUnit.h"

namespace Orbel::Visual::Cameras {

template <class Match>
CameraUnit* CamerasManager::First(Match&& match) const {
    // The reference is tested first, because match dereferences the rig and destroyed ones stay in
    // the list.
    for (const engine::Ref<CameraUnit>& unit : _cameras)
        if (unit && match(*unit)) return unit.get();
    return nullptr;
}

CameraUnit* CamerasManager::GetCameraById(int32_t id) const {
    return First([id](const CameraUnit& unit) { return unit.Id() == id; });
}

CameraUnit* CamerasManager::GetCameraByType(CameraTypes type) const {
    return First([type](const CameraUnit& unit) { return unit.CameraType() == type; });
}

void CamerasManager::Describe(engine::TypeBuilder<CamerasManager>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::Visual::Cameras
