/*
 * Makes the camera follow a target at the offset it had on activation, and backs it away as the
 * measured spread of objects grows. ActivateCamera must come first, since it sets the offset and
 * distance the later steps build on. UpdateCameraPosition changes the pull-back and the fog, and
 * LateUpdate eases toward the result.
 */
#include "game/cameras/CameraMovement.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/math/Vec3.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Water.h"

void CameraMovement::Awake() {
    cameraApproximationDistanceCoef = _GameManager::GameConfig()->cameraApproximationDistanceCoef;
    stageProgressManager = _GameManager::stageProgressManager();
}

void CameraMovement::ActivateCamera(engine::Transform* trans) {
    target = trans;
    offsetValue = transform()->position() - target->position();
    distanceToTarget = engine::Vec3::Magnitude(offsetValue);
    SetEnabled(true);
}

void CameraMovement::UpdateCameraPosition(float maxDistanceBetweenObjects) {
    if (maxDistanceBetweenObjects == 0) return;
    // Replaces the earlier pull-back instead of adding to it.
    platesOffset = transform()->forward() * (maxDistanceBetweenObjects / cameraApproximationDistanceCoef);
    const float d = engine::Vec3::Magnitude(offsetValue - platesOffset);
    // A camera that sat on the marker at activation has no distance to scale the fog by: it stays.
    if (distanceToTarget > 0) stageProgressManager->ChangeFog(d / distanceToTarget);
    // Stored so that the next factor is relative to this distance, matching fog that has already
    // been scaled.
    distanceToTarget = d;
}

void CameraMovement::LateUpdate() {
    if (!target) return;
    const engine::Vector3 desired = target->position() + offsetValue - platesOffset;
    transform()->SetPosition(engine::Vec3::Lerp(transform()->position(), desired, newPosTime * engine::Time::deltaTime()));
    if (water) water->UpdateWater();
}

void CameraMovement::Describe(engine::TypeBuilder<CameraMovement>& type) {
    type.Base<engine::Behaviour>().Field("newPosTime", &CameraMovement::newPosTime).Check(BootstrapChecks::RequireBootstrapInScene);
}
