#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// Decides once per match whether the level was won or lost, and tells everybody.
class StageManager : public engine::Behaviour {
public:
    using LevelEndEvent = engine::Event<bool /*ifVictory*/>;

    bool isLevelEnded() const { return isLevelEnded_; }
    bool isGameWin() const { return isGameWin_; }
    bool isGameFailure() const { return isGameFailure_; }

    engine::Event<> OnLevelStarted;
    LevelEndEvent OnLevelEndEvent;

    /// Announces the win after GameConfig.delayBeforeResult, always through a delayed call.
    void WinGame();
    void FailGame();
    void WinGameDelayed() { OnLevelEnd(true); }
    void FailGameDelayed() { OnLevelEnd(false); }

    static void Describe(engine::TypeBuilder<StageManager>& type);

private:
    void OnLevelEnd(bool ifVictory);

    bool isLevelEnded_ = false;
    bool isGameWin_ = false;
    bool isGameFailure_ = false;
};
