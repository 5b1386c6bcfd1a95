#pragma once
#include "engine/core/Ref.h"
#include "game/combat/pickups/IPickUpAbleItem.h"

namespace Orbel::Animations {
class TweenAppendSequence;
}

/// A pickable item that plays a pick-up animation: group 0 of a script-controlled sequence.
class PickAbleIngredient : public IPickUpAbleItem {
public:
    engine::Ref<Orbel::Animations::TweenAppendSequence> _animator;

    /// Logs, plays the animation (when there is one) and reports the pick.
    bool PickUp() override;

    static void Describe(engine::TypeBuilder<PickAbleIngredient>& type);
};
