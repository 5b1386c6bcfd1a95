/*
 * Handles a gunman that rafts pick up from the water. A touch by a plate of a fighting raft is
 * passed to Plate::SpawnNewUnit, and CollectFloatingUnit hides the body and begins the wait for
 * the respawn. After respawnTime, DoCheck polls ProximityCheck every half second until the gunman
 * can reappear. The flag isActivated blocks further touches from the first contact until a respawn
 * or a short timeout.
 */
#include "game/combat/FloatingUnit.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Random.h"
#include "engine/core/RepeatEvery.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/CombatChecks.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"

void FloatingUnit::Awake() {
    // The first child is the visible body, which is switched off and on while this object stays
    // active to run its timers.
    if (transform()->childCount() > 0) floatingUnit = transform()->GetChild(0)->gameObject();
    capsuleCollider = GetComponent<engine::CapsuleCollider>();
    RandomizeAnimationStartTime();
}

void FloatingUnit::RandomizeAnimationStartTime() {
    // One value goes to both animated children, so they stay in step with each other while
    // differing from other floating gunmen.
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (!floatingUnit) return;
    engine::Transform* body = floatingUnit->transform();
    for (int i = 0; i < 2 && i < body->childCount(); ++i)
        if (auto* animator = body->GetChild(i)->gameObject()->GetComponent<engine::Animator>()) animator->SetFloat("startOffset", r);
}

void FloatingUnit::Start() {
    player = _GameManager::stageProgressManager()->player();
    // The two values from the game configuration replace the defaults in the class.
    respawnDistance = _GameManager::GameConfig()->respawnDistance;
    respawnTime = _GameManager::GameConfig()->floatingUnitsRespawnTime;
}

void FloatingUnit::OnTriggerEnter(engine::Collider& other) {
    if (isActivated) return;
    engine::Transform* parent = other.transform()->parent();
    // The tag and the Plate are looked for on the collider's parent, so a collider without a
    // parent, or one under a neutral raft's plate, is ignored.
    if (!parent || !(parent->CompareTag("Player") || parent->CompareTag("Enemy"))) return;
    Plate* plate = parent->gameObject()->GetComponent<Plate>();
    if (!plate) return;
    // Set before the plate is called, so that a second collider touching in the same step cannot
    // claim the gunman again.
    isActivated = true;
    // If the gunman is not collected within 0.2 s, the flag drops and a raft can try again. The
    // timer starts before SpawnNewUnit, so a collection during that call already finds it to
    // cancel.
    Invoke("SetToFalseIsActivated", &FloatingUnit::SetToFalseIsActivated, 0.2f);
    plate->SpawnNewUnit(this);
}

void FloatingUnit::CollectFloatingUnit() {
    if (!respawn) return engine::Destroy(gameObject());
    // Otherwise the timer would clear isActivated while the gunman is still gone.
    CancelInvoke("SetToFalseIsActivated");
    if (floatingUnit) floatingUnit->SetActive(false);
    if (capsuleCollider) capsuleCollider->SetEnabled(false);
    Invoke("StartRespawnDelayed", &FloatingUnit::StartRespawnDelayed, respawnTime);
}

void FloatingUnit::StartRespawnDelayed() { StartCoroutine("DoCheck", DoCheck()); }

engine::Routine FloatingUnit::DoCheck() {
    return engine::RepeatEvery(0.5f, [this] { ProximityCheck(); });
}

void FloatingUnit::ProximityCheck() {
    // Exactly at respawnDistance still counts as near: with 20, a player 20 away holds the respawn
    // back.
    const bool playerFar = !player || engine::Vec3::Distance(transform()->position(), player->getCenterOfGroupPos()) > respawnDistance;
    if (!playerFar) return;
    if (!engine::Physics::OverlapBox(transform()->position(), engine::Vector3(1), engine::Quat::identity(),
                                     engine::Physics::kDefaultRaycastLayers)
             .empty())
        return;
    RespawnFloatingUnit();
    StopCoroutine("DoCheck");
}

void FloatingUnit::RespawnFloatingUnit() {
    isActivated = false;
    if (floatingUnit) floatingUnit->SetActive(true);
    if (capsuleCollider) capsuleCollider->SetEnabled(true);
}

void FloatingUnit::Describe(engine::TypeBuilder<FloatingUnit>& type) {
    type.Base<engine::Behaviour>()
        .Field("respawn", &FloatingUnit::respawn)
        .Field("unitTypeName", &FloatingUnit::unitTypeName)
        .Check(CombatChecks::CheckFloatingUnit)
        .Check(BootstrapChecks::RequireBootstrapInScene);
}
