#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

class StageProgressManager;
class Water;

/// The follow camera of the match: keeps its offset to the player's centre marker, backs off along its
/// view as the raft grows (scaling the fog by the same ratio) and drags the water surface along.
class CameraMovement : public engine::Behaviour {
public:
    float newPosTime = 1;
    engine::Ref<engine::Transform> target;
    engine::Vector3 offsetValue{0, 0, 0};
    engine::Vector3 platesOffset{0, 0, 0};
    float cameraApproximationDistanceCoef = 5;
    engine::Ref<StageProgressManager> stageProgressManager;
    float distanceToTarget = 0;
    engine::Ref<Water> water;

    void Awake() override;
    void LateUpdate() override;
    void ActivateCamera(engine::Transform* trans);
    void UpdateCameraPosition(float maxDistanceBetweenObjects);

    static void Describe(engine::TypeBuilder<CameraMovement>& type);
};
