#pragma once
#include "engine/tween/Ease.h"

namespace Orbel::Visual::Cameras {

/// How a camera rig moves to a target: the move's time and ease, and, when `hasRotationData`, the
/// rotation's own time and ease (without it the rig keeps its rotation).
class CameraAnimSettings {
public:
    float moveTime = 0;      // seconds
    float rotationTime = 0;  // seconds
    engine::Ease moveEase = engine::Ease::Unset;
    engine::Ease rotationEase = engine::Ease::Unset;
    bool hasRotationData = false;

    CameraAnimSettings(float _moveTime, engine::Ease _moveEase) : moveTime(_moveTime), moveEase(_moveEase) {}
    CameraAnimSettings(float _moveTime, engine::Ease _moveEase, float _rotationTime, engine::Ease _rotationEase)
        : moveTime(_moveTime), rotationTime(_rotationTime), moveEase(_moveEase), rotationEase(_rotationEase), hasRotationData(true) {}
};

}  // namespace Orbel::Visual::Cameras
