/*
 * Adds the player's own steps to the start-up and physics hooks of Character; the level start is
 * announced last, after the base start and the set-up of the centre marker.
 */
#include "game/rafts/Player.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Plate.h"
#include "game/rafts/RaftChecks.h"

void Player::Init() {
    plates.front()->SetTag("Player");
    playerName = "Player";
    stageProgressManager->SetPlayer(this);
}

void Player::InitBorderColors() {
    // The order matters: PlateBorderBuilder::Colorize paints the sticks with entry 0, the crosses
    // with entry 1 and the second material slot of the corner ornaments with entry 2.
    borderColors = {gameConfig->playerBorderColor, gameConfig->playerCrossColor, gameConfig->playerBorderLightColor};
}

void Player::Start() {
    Character::Start();
    InitCenterOfGroupObj(true);
    stageManager->OnLevelStarted.Invoke();
}

void Player::FixedUpdate() {
    const engine::Vector3 d = stageProgressManager->JoystickDirection();
    rb->AddForce(d * SpeedForSize() * 0.3f, engine::ForceMode::VelocityChange);
}

engine::Vector3 Player::getCenterOfGroupPos() const { return centerOfGroup->transform()->position(); }

void Player::Describe(engine::TypeBuilder<Player>& type) { type.Base<Character>().Check(RaftChecks::CheckPlayer); }
