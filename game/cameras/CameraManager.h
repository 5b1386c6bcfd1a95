#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderData.h"
#include "game/bootstrap/SceneSingleton.h"

namespace Orbel::CameraSystem {

/// Holds the cameras of the game's two screens, gameplay and result, with their render pipeline data
/// (render type and overlay stack); the result window switches between them.
class CameraManager : public SceneSingleton<CameraManager> {
public:
    engine::Camera& GameplayCamera() const { return *gameplayCamera; }
    engine::Camera& ResultCamera() const { return *resultCamera; }
    engine::CameraRenderData& GameplayCameraData() const { return *gameplayData; }
    engine::CameraRenderData& ResultCameraData() const { return *resultData; }

    static void Describe(engine::TypeBuilder<CameraManager>& type);

private:
    engine::Ref<engine::Camera> gameplayCamera;
    engine::Ref<engine::Camera> resultCamera;
    engine::Ref<engine::CameraRenderData> gameplayData;
    engine::Ref<engine::CameraRenderData> resultData;
};

}  // namespace Orbel::CameraSystem
