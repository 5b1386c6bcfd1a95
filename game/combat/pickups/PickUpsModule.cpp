/*
 * Registers the pickable item types and wraps that step in a module value. The module has no
 * statics to put back, so its reset entry is null.
 */
#include "game/combat/pickups/PickUpsModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/combat/pickups/IPickUpAbleItem.h"
#include "game/combat/pickups/PickAbleIngredient.h"
#include "game/combat/pickups/PickUpAbleManager.h"

namespace {
void RegisterPickUpsTypes(engine::TypeRegistry& r) {
    // The base goes in before PickAbleIngredient, whose description names it as its base.
    r.Component<IPickUpAbleItem>("IPickUpAbleItem");
    r.Component<PickAbleIngredient>("PickAbleIngredient");
    r.Component<PickUpAbleManager>("PickUpAbleManager");
}
}  // namespace

engine::EngineModule PickUpsModule() { return {"pickups", RegisterPickUpsTypes, nullptr}; }
