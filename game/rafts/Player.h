#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "game/rafts/Character.h"

/// The raft the user steers: registers itself as the match's player, takes the player's colours, hands
/// its centre to the follow camera, announces the level start and turns the joystick direction into a
/// velocity change every physics step.
class Player : public Character {
public:
    void Start() override;
    void FixedUpdate() override;
    engine::Vector3 getCenterOfGroupPos() const;

    static void Describe(engine::TypeBuilder<Player>& type);

protected:
    void Init() override;
    void InitBorderColors() override;
};
