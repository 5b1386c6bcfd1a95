/*
 * Polls the raft's gunman count every frame and asks for one vibration when it has dropped since
 * the previous frame.
 */
#include "game/services/GunmanLossRumble.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Player.h"

namespace Orbel::Vibrator {

void GunmanLossRumble::Start() {
    stageProgressManager_ = _GameManager::stageProgressManager();
    lastGunmen_ = PlayerGunmen();
}

int32_t GunmanLossRumble::PlayerGunmen() const {
    const Player* player = stageProgressManager_ ? stageProgressManager_->player() : nullptr;
    // No manager or no player counts as zero gunmen, so a player that goes away after holding
    // three is a drop too.
    return player ? player->pistolUnits() + player->rifleUnits() + player->minigunUnits() : 0;
}

void GunmanLossRumble::Update() {
    const int32_t gunmen = PlayerGunmen();
    if (gunmen < lastGunmen_ && vibrator && vibrator->HasVibrator()) vibrator->Vibrate(duration, amplitude);
    // Stored whether or not the device vibrated, so a loss while vibration is off is not made up
    // for later.
    lastGunmen_ = gunmen;
}

void GunmanLossRumble::Describe(engine::TypeBuilder<GunmanLossRumble>& type) {
    type.Base<engine::Behaviour>()
        .Field("vibrator", &GunmanLossRumble::vibrator)
        .Field("duration", &GunmanLossRumble::duration)
        .Field("amplitude", &GunmanLossRumble::amplitude);
}

}  // namespace Orbel::Vibrator
