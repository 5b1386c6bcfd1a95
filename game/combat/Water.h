#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

/// The water surface: follows the camera over the ground plane, and grows and slides along Z as the
/// camera backs away, so that it still fills the view.
class Water : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cameraTransform;
    engine::Vector3 startOffset{0, 0, 0};
    float distance = 0;
    float extraZOffset = 0;

    void Awake() override;
    /// Called by the follow camera once per frame, after it has moved.
    void UpdateWater();

    static void Describe(engine::TypeBuilder<Water>& type);
};
