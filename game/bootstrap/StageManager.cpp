/*
 * Turns win and fail requests into one delayed, final outcome. Requests may overlap during the
 * delay; the first delayed call to arrive settles the match.
 */
#include "game/bootstrap/StageManager.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"

void StageManager::WinGame() {
    Invoke("WinGameDelayed", &StageManager::WinGameDelayed, _GameManager::GameConfig()->delayBeforeResult);
}

void StageManager::FailGame() {
    Invoke("FailGameDelayed", &StageManager::FailGameDelayed, _GameManager::GameConfig()->delayBeforeResult);
}

void StageManager::OnLevelEnd(bool ifVictory) {
    // With a fail and then a win both pending, the fail sets the flags and raises the event, and
    // the win returns here.
    if (isLevelEnded_) return;
    (ifVictory ? isGameWin_ : isGameFailure_) = true;
    isLevelEnded_ = true;  // set before raising, so listeners can read it
    OnLevelEndEvent.Invoke(ifVictory);
}

void StageManager::Describe(engine::TypeBuilder<StageManager>& type) { type.Base<engine::Behaviour>(); }
