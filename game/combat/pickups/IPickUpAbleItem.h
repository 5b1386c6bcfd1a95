#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "game/combat/pickups/Temp.h"

/// An item that a tap can pick (the base of pickable items; usable on its own). Items keep no state:
/// every tap that hits one picks it again.
class IPickUpAbleItem : public engine::Behaviour {
public:
    /// Logs "Picked Up"; true: the item was picked.
    virtual bool PickUp();
    /// Picks the item; `type` becomes Something when it was picked, None otherwise.
    virtual bool CheckPicked(Temp& type);

    static void Describe(engine::TypeBuilder<IPickUpAbleItem>& type);
};
