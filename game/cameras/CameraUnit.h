#pragma once
#include <cstdint>
#include <string_view>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraAnimSettings.h"
#include "game/cameras/CameraTypes.h"

namespace Orbel::Visual::Cameras {

/// A camera rig: registers itself with the scene's CamerasManager at creation under the id of its
/// object's name and its camera type, and moves to other objects' poses by tweens. A new move stops
/// the running one where it is, without completing it, and starts from there.
class CameraUnit : public engine::Behaviour {
public:
    /// The id of a rig name: FNV-1a over its bytes, as a signed 32-bit number. Registration and every
    /// lookup by name go through this one hash.
    static int32_t NameToId(std::string_view name);

    CameraTypes CameraType() const { return _cameraType; }
    engine::Camera* CameraComponent() const { return cameraComponent_.get(); }
    int32_t Id() const { return id_; }

    void Awake() override;
    /// Moves and turns (the shortest way) to the target's world pose over `time` seconds, default ease.
    void MoveCameraToTransform(const engine::Transform& target, float time);
    /// Moves to the target's world position as the settings say; turns only when they have rotation data.
    void MoveCameraToTransform(const engine::Transform& target, const CameraAnimSettings& animSettings);
    /// Stops any move and puts the rig at its default pivot's world pose at once; without a pivot it
    /// does nothing.
    void ResetTransform();

    static void Describe(engine::TypeBuilder<CameraUnit>& type);

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _defaultTransformPivot;
    CameraTypes _cameraType = CameraTypes::other;
    engine::Ref<engine::Camera> cameraComponent_;
    int32_t id_ = 0;
};

}  // namespace Orbel::Visual::Cameras
