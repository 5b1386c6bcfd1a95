#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"
#include "game/bootstrap/SceneSingleton.h"
#include "game/cameras/CameraTypes.h"

namespace Orbel::Visual::Cameras {

class CameraUnit;

/// The scene's registry of camera rigs, in order of registration. Entries are never removed; lookups
/// pass over rigs whose object has been destroyed.
class CamerasManager : public SceneSingleton<CamerasManager> {
public:
    /// Registers before any rig of the scene wakes, so every rig finds it.
    static constexpr int ExecutionOrder = -30;

    void AddCameraUnit(CameraUnit* cameraUnit) { _cameras.emplace_back(cameraUnit); }
    /// The first live rig registered with this id (see CameraUnit::NameToId), or none.
    CameraUnit* GetCameraById(int32_t id) const;
    /// The first live rig registered with this type, or none.
    CameraUnit* GetCameraByType(CameraTypes type) const;

    static void Describe(engine::TypeBuilder<CamerasManager>& type);

private:
    template <class Match>
    CameraUnit* First(Match&& match) const;

    std::vector<engine::Ref<CameraUnit>> _cameras;
};

}  // namespace Orbel::Visual::Cameras
