#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"
#include "game/rafts/Character.h"

class Player;

/// Every raft the player does not steer. A bot (placed with gunmen) roams about its start point and
/// fights; a neutral raft (placed without) stands still until taken over. Once its plates have been
/// taken over it comes back at its start point, or goes away for good when `respawn` is off.
class Enemy : public Character {
public:
    float movementRadius = 10;
    engine::Vector3 startPos{0, 0, 0};
    engine::Vector3 targetPos{0, 0, 0};
    bool respawn = true;
    float respawnTime = 20;
    float respawnDistance = 20;
    engine::Vector3 startSpawnPos{0, 0, 0};
    std::string startSpawnTag;
    engine::Ref<Player> player;
    float plateSize = 3.5f;

    void Start() override;
    void Update() override { ProcessMoving(); }
    void FixedUpdate() override;

    void InitNeutralBorderColors();
    void SetTags(const std::string& tagName);
    void SaveStartValues();
    void ProcessMoving();
    void ActivateRespawn();
    void StartRespawnDelayed();
    void ProximityCheck();
    engine::Routine DoCheck();

    static void Describe(engine::TypeBuilder<Enemy>& type);

protected:
    void Init() override;
    void InitBorderColors() override;
};
