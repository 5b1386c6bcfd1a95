/*
 * CheckPicked reports whatever the virtual PickUp returns, so a derived item changes the outcome
 * by overriding PickUp alone.
 */
#include "game/combat/pickups/IPickUpAbleItem.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"

bool IPickUpAbleItem::PickUp() {
    engine::Log::Info("Picked Up");
    return true;
}

bool IPickUpAbleItem::CheckPicked(Temp& type) {
    const bool picked = PickUp();
    type = picked ? Temp::Something : Temp::None;
    return picked;
}

void IPickUpAbleItem::Describe(engine::TypeBuilder<IPickUpAbleItem>& type) { type.Base<engine::Behaviour>(); }
