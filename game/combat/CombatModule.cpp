/*
 * Registers the combat components with the type registry under the names given here and packs that
 * step into the module "combat".
 */
#include "game/combat/CombatModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/combat/BuoyancyFIeld.h"
#include "game/combat/Bullet.h"
#include "game/combat/ChildCollisionTrigger.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"
#include "game/combat/ForceField.h"
#include "game/combat/Unit.h"
#include "game/combat/Water.h"

namespace {
void RegisterCombatTypes(engine::TypeRegistry& r) {
    r.Component<Enemy>("Enemy");
    r.Component<Unit>("Unit");
    r.Component<Bullet>("Bullet");
    r.Component<FloatingUnit>("FloatingUnit");
    r.Component<Water>("Water");
    // The string repeats the class's own spelling with the capital I, so whatever looks the type
    // up by name has to spell it the same way.
    r.Component<BuoyancyFIeld>("BuoyancyFIeld");
    r.Component<ForceField>("ForceField");
    r.Component<ChildCollisionTrigger>("ChildCollisionTrigger");
}
}  // namespace

engine::EngineModule CombatModule() { return {"combat", RegisterCombatTypes, nullptr}; }
