/*
 * Extends the base pick with an optional animation; the inherited CheckPicked reaches this PickUp,
 * which succeeds even when _animator is unset.
 */
#include "game/combat/pickups/PickAbleIngredient.h"

#include "engine/assets/TypeBuilder.h"
#include "game/presentation/animations/TweenAppendSequence.h"

bool PickAbleIngredient::PickUp() {
    IPickUpAbleItem::PickUp();
    if (_animator) _animator->PlayAnim(0);
    return true;
}

void PickAbleIngredient::Describe(engine::TypeBuilder<PickAbleIngredient>& type) {
    type.Base<IPickUpAbleItem>().Field("_animator", &PickAbleIngredient::_animator);
}
