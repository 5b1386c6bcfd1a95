/*
 * Runs the rafts the player does not steer, with the object's tag deciding between a roaming bot
 * and an idle neutral raft. Init sets the tag and stores it with the start position, and both come
 * back on a respawn. ActivateRespawn waits respawnTime, then DoCheck polls ProximityCheck until
 * the raft can be spawned anew. Update and FixedUpdate are meant for bots only, so the component
 * is disabled for neutral rafts and during the wait.
 */
#include "game/combat/Enemy.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Random.h"
#include "engine/core/RepeatEvery.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"
#include "game/rafts/ScoreText.h"

void Enemy::Init() {
    if (initUnits < 1) {
        SetTags("Neutral");
    } else {
        SetTags("Enemy");
        playerName = stageProgressManager->GetRandomBotName();
    }
    respawnDistance = gameConfig->respawnDistance;
    respawnTime = gameConfig->raftsRespawnTime;
    plateSize = gameConfig->distanceToOtherPlate;
    // Has to follow SetTags, because it stores the tag that a respawn restores.
    SaveStartValues();
    speed *= 0.5f;
    // With the target equal to the position, the first ProcessMoving counts as arrived and picks a
    // real target at once.
    startPos = targetPos = transform()->position();
}

void Enemy::SetTags(const std::string& tagName) {
    if (!plates.empty()) plates.front()->SetTag(tagName);
    gameObject()->SetTag(tagName);
}

void Enemy::SaveStartValues() {
    startSpawnPos = transform()->position();
    startSpawnTag = gameObject()->tag();
}

void Enemy::InitBorderColors() {
    if (gameObject()->CompareTag("Neutral")) return InitNeutralBorderColors();
    // One index serves the three lists, which keeps a bot's colours matched. The cross and light
    // lists must therefore be at least as long as the border list.
    const int index = engine::Random::Range(0, static_cast<int>(gameConfig->enemiesBorderColor.size()));
    borderColors = {gameConfig->enemiesBorderColor[static_cast<size_t>(index)], gameConfig->enemiesCrossColor[static_cast<size_t>(index)],
                    gameConfig->enemiesBorderLightColor[static_cast<size_t>(index)]};
}

void Enemy::InitNeutralBorderColors() {
    borderColors = {gameConfig->neutralBorderColor, gameConfig->neutralCrossColor, gameConfig->neutralBorderLightColor};
}

void Enemy::Start() {
    Character::Start();
    UpdateCenterOfGroupObj();
    if (gameObject()->CompareTag("Neutral")) {
        if (scoreText) scoreText->gameObject()->SetActive(false);
        SetEnabled(false);
    }
}

void Enemy::ProcessMoving() {
    engine::Transform& t = *transform();
    const engine::Vector3 at = t.position();
    if (engine::Vec3::Equals(targetPos, at)) {
        // The offsets are drawn per axis, so the raft roams a square: with radius 10 a corner lies
        // about 14.1 from the start point.
        const float dx = engine::Random::Range(-movementRadius, movementRadius);
        const float dz = engine::Random::Range(-movementRadius, movementRadius);
        targetPos = engine::Vector3(startPos.x + dx, startPos.y, startPos.z + dz);
    }
    t.SetPosition(engine::Vec3::MoveTowards(at, targetPos, SpeedForSize() * engine::Time::deltaTime()));
}

void Enemy::FixedUpdate() {
    // Rafts move by SetPosition alone, so whatever velocity the body has picked up is wiped before
    // it can make the raft drift.
    if (rb) rb->SetVelocity(engine::Vec3::zero());
}

void Enemy::ActivateRespawn() {
    if (!respawn) return engine::Destroy(gameObject());
    SetEnabled(false);
    // This only empties the list and destroys no plate. The empty list also makes ProximityCheck
    // test whether the spot is free.
    plates.clear();
    player = stageProgressManager->player();
    transform()->SetPosition(startSpawnPos);
    gameObject()->SetTag(startSpawnTag);
    Invoke("StartRespawnDelayed", &Enemy::StartRespawnDelayed, respawnTime);
}

void Enemy::StartRespawnDelayed() { StartCoroutine("DoCheck", DoCheck()); }

engine::Routine Enemy::DoCheck() {
    return engine::RepeatEvery(0.5f, [this] { ProximityCheck(); });
}

void Enemy::ProximityCheck() {
    // Without a player the check keeps waiting, unlike FloatingUnit, which treats a missing player
    // as far away.
    if (!player) return;
    if (engine::Vec3::Distance(transform()->position(), player->getCenterOfGroupPos()) <= respawnDistance) return;
    if (plates.empty() && !engine::Physics::OverlapBox(transform()->position(), engine::Vector3(plateSize), engine::Quat::identity(),
                                                       engine::Physics::kDefaultRaycastLayers)
                               .empty())
        return;
    SpawnNewRaft();
    // The restored start tag decides: a bot gets a fresh name and moves again, a neutral raft
    // stays disabled.
    if (gameObject()->CompareTag("Enemy")) {
        playerName = stageProgressManager->GetRandomBotName();
        scoreText->SetPlayerName(playerName);
        scoreText->gameObject()->SetActive(true);
        SetEnabled(true);
    }
    // The name must match the one given to StartCoroutine, or the poll would go on and spawn
    // further rafts.
    StopCoroutine("DoCheck");
}

void Enemy::Describe(engine::TypeBuilder<Enemy>& type) {
    type.Base<Character>().Field("movementRadius", &Enemy::movementRadius).Field("respawn", &Enemy::respawn);
}
