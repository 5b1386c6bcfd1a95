/*
 * Validates gunman data while it loads, so that the firing and pickup code can use the bullet
 * template and the kind name without testing them again.
 */
#include "game/combat/CombatChecks.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "game/combat/Bullet.h"
#include "game/combat/FloatingUnit.h"
#include "game/combat/Unit.h"
#include "game/rafts/UnitKinds.h"

namespace CombatChecks {

void CheckUnit(const Unit& unit, engine::ReadContext& ctx) {
    if (!unit.bulletObj) ctx.FailAt("bulletObj", "names no bullet template: the gunman fires it");
    // This dereferences bulletObj, so it relies on the FailAt above ending the check. The Bullet
    // must sit on the root, because Unit::Shot looks for it there.
    if (!unit.bulletObj->GetComponent<Bullet>())
        ctx.FailAt("bulletObj", "the template \"" + unit.bulletObj->name() + "\" has no Bullet on its root object");
}

void CheckFloatingUnit(const FloatingUnit& floating, engine::ReadContext& ctx) {
    // A negative index means that the name is not in the kind table.
    if (UnitKinds::TemplateIndex(floating.unitTypeName) < 0)
        ctx.FailAt("unitTypeName", "\"" + floating.unitTypeName + "\" is no gunman kind: Pistol, Rifle or Minigun");
}

}  // namespace CombatChecks
