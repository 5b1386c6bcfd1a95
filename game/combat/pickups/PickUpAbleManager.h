#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/pickups/Temp.h"

namespace engine {
class Camera;
}

/// Picks the items a tap lands on: in each frame in which the primary pointer went down, every
/// pickable item that the ray of `_camera` through the tap hits within 1000 units on layer 8 is
/// picked and reported, nearest first. A tap can pick several items lying one behind another.
class PickUpAbleManager : public engine::Behaviour {
public:
    static constexpr float kReach = 1000;
    static constexpr int kPickableLayerMask = 1 << 8;

    PickUpAbleManager();

    /// Raised once per picked item with its kind; holds an empty handler from the start.
    engine::Multicast<Temp> OnIngredientClick;
    engine::Ref<engine::Camera> _camera;

    void Update() override;

    static void Describe(engine::TypeBuilder<PickUpAbleManager>& type);
};
