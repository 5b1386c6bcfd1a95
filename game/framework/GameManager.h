#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Event.h"
#include "game/bootstrap/SceneSingleton.h"

namespace Orbel::Core::Levels {
class LevelsData;
}

/// The framework's flow between its windows: sets the stored framework level up, shows the menu or
/// starts play, takes a level's result, raises the level after a counted result and goes back to play.
/// The windows call in through MenuHided, GoToResult and GoToGamePlay.
class GameManager : public SceneSingleton<GameManager> {
public:
    /// Raised at every result with its outcome. Starts with one empty handler attached.
    static engine::Multicast<bool> WinEvent;

    bool Won() const { return won_; }
    int32_t Place() const { return place_; }

    void Start() override { SetUp(); }
    /// The menu was tapped away: play starts.
    void MenuHided() { Play(); }
    /// Continue from the result: the gameplay window alone, then the next set-up.
    void GoToGamePlay();
    /// Records the result, shows the result window and counts the level.
    void GoToResult(bool win, int32_t place);

    /// Fresh WinEvent, as a new process finds it.
    static void ResetStatics();
    static void Describe(engine::TypeBuilder<GameManager>& type);

private:
    void SetUp();
    void Play();
    void NextLevel();
    /// Whether this set-up shows the menu (and, under the first-game rule, uses that first game up).
    bool MenuAppears();

    int32_t _apearsUntil = -1;  // the menu shows while the level is below this; -1: always
    bool _apearsOnlyFirstLvlAfterRestart = false;
    bool _firstGame = true;
    bool _showResultOverGamePlay = false;
    bool _restartOnLose = true;
    std::shared_ptr<Orbel::Core::Levels::LevelsData> _levelsData;
    bool won_ = false;
    int32_t place_ = 0;
};
