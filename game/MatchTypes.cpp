/*
 * Tells a TypeRegistry the match's component types: the name of each, its base and the members
 * that can be set by name. Two helpers split the work, one for rafts and their characters, one for
 * combat, water and the camera. The strings are the names asset files use, so changing one breaks
 * files that still use the old name, even if the C++ member stays as it is.
 */
#include "game/MatchTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cameras/CameraMovement.h"
#include "game/combat/BuoyancyFIeld.h"
#include "game/combat/Bullet.h"
#include "game/combat/ChildCollisionTrigger.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"
#include "game/combat/ForceField.h"
#include "game/combat/Unit.h"
#include "game/combat/Water.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Character.h"
#include "game/rafts/NeutralPlate.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/Player.h"
#include "game/rafts/ScoreText.h"

namespace {
void RegisterRafts(engine::TypeRegistry& r) {
    using engine::Behaviour;
    // Abstract, so it serves only as a base: Player and Enemy name it below and need not list
    // initPlates and initUnits again.
    r.AbstractComponent<Character>("Character")
        .Base<Behaviour>()
        .Field("initPlates", &Character::initPlates)
        .Field("initUnits", &Character::initUnits);
    r.Component<Player>("Player").Base<Character>();
    // Enemy is registered here and not with the combat types, right after the Character base it
    // shares with Player.
    r.Component<Enemy>("Enemy").Base<Character>().Field("movementRadius", &Enemy::movementRadius).Field("respawn", &Enemy::respawn);
    r.Component<Plate>("Plate").Base<Behaviour>().Field("unitPrefabs", &Plate::unitPrefabs).Field("unitPosition", &Plate::unitPosition);
    // The builder's four members are listed by pointer to member, so a renamed member fails to
    // compile here while a changed string does not.
    r.Component<PlateBorderBuilder>("PlateBorderBuilder")
        .Base<Behaviour>()
        .Field("plate", &PlateBorderBuilder::plate)
        .Field("borders", &PlateBorderBuilder::borders)
        .Field("cross", &PlateBorderBuilder::cross)
        .Field("piptiks", &PlateBorderBuilder::piptiks);
    r.Component<NeutralPlate>("NeutralPlate").Base<Behaviour>().Field("childCollisionTrigger", &NeutralPlate::childCollisionTrigger);
    // A type without fields still needs its entry, or files could not name it; the same holds for
    // Water and ChildCollisionTrigger.
    r.Component<CenterOfGroup>("CenterOfGroup").Base<Behaviour>();
    r.Component<ScoreText>("ScoreText").Base<Behaviour>().Field("scoreTextScale", &ScoreText::scoreTextScale);
}

void RegisterCombat(engine::TypeRegistry& r) {
    using engine::Behaviour;
    // The string "HP" is in capitals like the member; names here follow the C++ spelling letter
    // for letter.
    r.Component<Unit>("Unit")
        .Base<Behaviour>()
        .Field("firingRadius", &Unit::firingRadius)
        .Field("unitFiringInterval", &Unit::unitFiringInterval)
        .Field("HP", &Unit::HP)
        .Field("bulletObj", &Unit::bulletObj)
        .Field("firePoint", &Unit::firePoint)
        .Field("skinnedMeshRenderer", &Unit::skinnedMeshRenderer)
        .Field("unitTypeName", &Unit::unitTypeName);
    r.Component<Bullet>("Bullet").Base<Behaviour>().Field("speed", &Bullet::speed).Field("damage", &Bullet::damage);
    // Its unitTypeName is a separate member from the one in Unit, so each type lists its own.
    r.Component<FloatingUnit>("FloatingUnit")
        .Base<Behaviour>()
        .Field("respawn", &FloatingUnit::respawn)
        .Field("unitTypeName", &FloatingUnit::unitTypeName);
    r.Component<Water>("Water").Base<Behaviour>();
    r.Component<BuoyancyFIeld>("BuoyancyFIeld")
        .Base<Behaviour>()
        .Field("_buoyancyForce", &BuoyancyFIeld::_buoyancyForce)
        .Field("_time", &BuoyancyFIeld::_time)
        .Field("_buoyancyVector", &BuoyancyFIeld::_buoyancyVector);
    r.Component<ForceField>("ForceField").Base<Behaviour>().Field("_force", &ForceField::_force);
    r.Component<ChildCollisionTrigger>("ChildCollisionTrigger").Base<Behaviour>();
    r.Component<CameraMovement>("CameraMovement").Base<Behaviour>().Field("newPosTime", &CameraMovement::newPosTime);
}
}  // namespace

// Each type registered in the second call has Behaviour as its base, so none of them depends on a
// raft type from the first.
void RegisterMatchTypes(engine::TypeRegistry& r) {
    RegisterRafts(r);
    RegisterCombat(r);
}
