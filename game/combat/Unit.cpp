/*
 * Lets a gunman find, face and shoot the nearest opponent. Start lists it with its side in
 * StageProgressManager, and those shared lists are where opponents look for targets. A repeating
 * ProximityCheck picks the target and enables the component, so Update turns and fires only while
 * somebody is in reach. Death through MinusHP takes the gunman off the list at once, and OnDestroy
 * does so for every other way it can go.
 */
#include "game/combat/Unit.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/RepeatEvery.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Bullet.h"
#include "game/combat/CombatChecks.h"
#include "game/rafts/Character.h"
#include "game/rafts/Plate.h"

void Unit::Awake() {
    animator = GetComponent<engine::Animator>();
    stageProgressManager = _GameManager::stageProgressManager();
    Colorize();
}

void Unit::Colorize() {
    // Expects the gunman to hang under a plate and the plate under a raft; anywhere else it keeps
    // its material's colour.
    engine::Transform* plate = transform()->parent();
    engine::Transform* raft = plate ? plate->parent() : nullptr;
    Character* owner = raft ? raft->gameObject()->GetComponent<Character>() : nullptr;
    if (!owner) return;
    // A reference, so the opaque alpha is written into the raft's own colours too. Enemy fills
    // index 2 with the light border colour.
    engine::Color32& light = owner->borderColors[2];
    light.a = 255;
    if (skinnedMeshRenderer)
        if (engine::Material* material = skinnedMeshRenderer->material()) material->SetColor("_BaseColor", engine::Color::FromColor32(light));
}

void Unit::Start() {
    if (IsPlayerSide())
        stageProgressManager->AddPlayerUnit(this);
    else
        stageProgressManager->AddEnemyUnit(this);
    StartCoroutine("DoCheck", DoCheck());
    // The repeating check has to go on while the component is disabled, because it is what enables
    // it again.
    SetEnabled(false);
}

engine::Routine Unit::DoCheck() {
    return engine::RepeatEvery(checkInterval, [this] { ProximityCheck(); });
}

void Unit::ProximityCheck() {
    StageProgressManager& progress = *stageProgressManager;
    const std::vector<Unit*>& opponents = IsPlayerSide() ? progress.getEnemyUnits() : progress.getPlayerUnits();
    if (!opponents.empty()) {
        // The nearest opponent by exact distance, the first in list order among equals; only those in
        // reach can be chosen.
        const UnitGrid::Nearest nearest =
            progress.GridOf(opponents).FindNearest(opponents, progress.unitsVersion(), transform()->position(), firingRadius);
        // The comparison is strict, so an opponent exactly at firingRadius is out of reach. The
        // shot timer is left alone here, so changing targets does not shorten the pause between
        // shots.
        if (nearest.distance < firingRadius) {
            focusedUnit = opponents[nearest.index];
            SetEnabled(true);
            return;
        }
        focusedUnit = nullptr;
    }
    // A zero timer lets the gunman fire in the first Update after it finds a target again.
    shotTimer = 0;
    ShowShooting(false);
    SetEnabled(false);
}

// The extra turn about the vertical axis, in degrees, for each gunman kind; a name not listed here
// gets none.
float Unit::YawOffset() const {
    if (unitTypeName == "Rifle") return 80;
    if (unitTypeName == "Minigun") return -89;
    return 0;
}

const engine::Quaternion& Unit::YawTurn() {
    const float yaw = YawOffset();
    // Recomputes the quaternion only when the yaw differs from the cached one. Written as a
    // negated equality, the test also counts a NaN in yawOfTurn_ as different.
    if (!(yaw == yawOfTurn_)) {
        yawOfTurn_ = yaw;
        yawTurn_ = engine::Quat::Euler(0, yaw, 0);
    }
    return yawTurn_;
}

void Unit::Update() {
    // The target may have been destroyed since the last ProximityCheck, so the gunman idles until
    // the next one.
    if (!focusedUnit) return;
    // Points from the target to the gunman, so with no yaw offset it is the model's back axis that
    // faces the target.
    const engine::Vector3 away = transform()->position() - focusedUnit->transform()->position();
    transform()->SetRotation(engine::Quat::LookRotation(away, engine::Vec3::up()) * YawTurn());
    if (shotTimer <= 0) {
        Shot();
        // The countdown starts in the next frame: with an interval of 0.5 and frames of 0.25 s,
        // two frames bring it to 0 and the third fires, 0.75 s after the last shot.
        shotTimer = unitFiringInterval;
    } else {
        shotTimer -= engine::Time::deltaTime();
    }
}

void Unit::Shot() {
    ShowShooting(true);
    const engine::Quaternion rotation =
        engine::Quat::LookRotation(focusedUnit->transform()->position() - transform()->position());
    const engine::Vector3 muzzle = firePoint ? firePoint->transform()->position() : transform()->position();
    // CheckUnit has made sure at load that the template has a Bullet. The copy starts at the
    // firing point, or at the gunman's own position if it has none.
    Bullet* bullet = engine::Instantiate(bulletObj->GetComponent<Bullet>(), muzzle, rotation);
    bullet->SetTarget(focusedUnit.get());
}

void Unit::ShowShooting(bool shooting) {
    // Skips the animator when nothing changes, since ProximityCheck asks for false on every round
    // without a target. Without an animator the remembered state stays as it was.
    if (shooting == shootingShown_ || !animator) return;
    // The parameter is spelled this way on purpose of matching: the animator is addressed by this
    // exact string.
    static const std::string kShooting = "isShoting";
    shootingShown_ = shooting;
    animator->SetBool(kShooting, shooting);
}

// Runs twice for a gunman killed by hits, from MinusHP and again from OnDestroy, so the removal
// must cope with one that is no longer listed.
void Unit::Unregister() {
    if (!stageProgressManager) return;
    if (IsPlayerSide())
        stageProgressManager->RemovePlayerUnit(this);
    else
        stageProgressManager->RemoveEnemyUnit(this);
}

void Unit::MinusHP(int32_t value) {
    // Dead already, waiting for the end of the frame: a second bullet arriving in the same frame must
    // not free the place and lower the raft's counter again. A flag of its own, not HP <= 0, so that a
    // template with no hit points dies at its first hit.
    if (isDead_) return;
    HP -= value;
    // Called for the fatal hit as well, when HP may already be zero or below.
    if (onHitPointsTaken) onHitPointsTaken();
    if (HP > 0) return;
    isDead_ = true;
    // Done now and not left to OnDestroy, so that no opponent picks the dead gunman as a target
    // before the object is gone.
    Unregister();
    if (engine::Transform* plate = transform()->parent())
        if (Plate* p = plate->gameObject()->GetComponent<Plate>()) p->RemoveUnit(unitNumber, unitTypeName);
    engine::Destroy(gameObject());
}

void Unit::OnDestroy() {
    // However the gunman goes (hit points, its raft destroyed, the scene unloading), it must not stay listed.
    Unregister();
}

void Unit::Describe(engine::TypeBuilder<Unit>& type) {
    type.Base<engine::Behaviour>()
        .Field("firingRadius", &Unit::firingRadius)
        .Field("unitFiringInterval", &Unit::unitFiringInterval)
        .Field("HP", &Unit::HP)
        .Field("bulletObj", &Unit::bulletObj)
        .Field("firePoint", &Unit::firePoint)
        .Field("skinnedMeshRenderer", &Unit::skinnedMeshRenderer)
        .Field("unitTypeName", &Unit::unitTypeName)
        .Check(CombatChecks::CheckUnit)
        .Check(BootstrapChecks::RequireBootstrapInScene);
}
