#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CapsuleCollider;
}
class Player;

/// A gunman floating in the water: the first fighting raft to touch it gets a gunman of its kind on its
/// least occupied plate. It comes back at the same place later, once the player is far and the spot free.
class FloatingUnit : public engine::Behaviour {
public:
    bool isActivated = false;
    engine::Ref<engine::GameObject> floatingUnit;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    engine::Ref<Player> player;
    float respawnDistance = 20;
    float respawnTime = 10;
    bool respawn = true;
    std::string unitTypeName = "Pistol";

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void RandomizeAnimationStartTime();
    void SetToFalseIsActivated() { isActivated = false; }
    void CollectFloatingUnit();
    void StartRespawnDelayed();
    void ProximityCheck();
    engine::Routine DoCheck();
    void RespawnFloatingUnit();

    static void Describe(engine::TypeBuilder<FloatingUnit>& type);
};
