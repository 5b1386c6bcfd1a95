/*
 * Binds the two cameras and their render data to asset keys. The accessors dereference these
 * references directly, so all four must be assigned before use.
 */
#include "game/cameras/CameraManager.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::CameraSystem {

void CameraManager::Describe(engine::TypeBuilder<CameraManager>& type) {
    type.Base<engine::Behaviour>()
        .Field("gameplayCamera", &CameraManager::gameplayCamera)
        .Field("resultCamera", &CameraManager::resultCamera)
        .Field("gameplayData", &CameraManager::gameplayData)
        .Field("resultData", &CameraManager::resultData);
}

}  // namespace Orbel::CameraSystem
