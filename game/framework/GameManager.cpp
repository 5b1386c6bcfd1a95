/*
 * Drives the loop of set-up, optional menu, play and result. SetUp prepares the stored level
 * before the menu or play begins, GoToResult publishes the outcome and may raise the level, and
 * GoToGamePlay sets up whatever level is then stored. The window manager and level controller are
 * looked up at each use, so both must exist in the scene by then.
 */
#include "game/framework/GameManager.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "game/framework/RequiredInstance.h"
#include "game/framework/WithEmptyHandler.h"
#include "game/framework/levels/LevelController.h"
#include "game/framework/levels/LevelsData.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/ui/windows/WindowManager.h"

using Orbel::PlayerStats::PlayerStatistics;
using Orbel::WindowsManager::WindowManager;
using Orbel::WindowsManager::Windows;

namespace {
WindowManager& Switcher() { return RequiredInstance<WindowManager>("WindowManager"); }
}  // namespace

engine::Multicast<bool> GameManager::WinEvent = WithEmptyHandler<bool>();

void GameManager::SetUp() {
    using Orbel::Core::Levels::LevelController;
    // Checked first, so a missing list is reported with this object's name before the level
    // controller is touched.
    if (!_levelsData) throw std::logic_error("GameManager on \"" + name() + "\" has no _levelsData");
    RequiredInstance<LevelController>("LevelController").SetUpLevel(_levelsData->GetLevel(PlayerStatistics::Level()));
    if (MenuAppears())
        Switcher().Show(Windows::Menu, true);  // over whatever is shown; its tap starts play
    else
        Play();
}

bool GameManager::MenuAppears() {
    // The exchange uses the first game up: the first set-up of this instance gets true, every
    // later one false, and _apearsUntil is not consulted.
    if (_apearsOnlyFirstLvlAfterRestart) return std::exchange(_firstGame, false);
    // With _apearsUntil at 3, level 2 shows the menu and level 3 goes straight to play.
    return _apearsUntil == -1 || PlayerStatistics::Level() < _apearsUntil;
}

void GameManager::Play() { engine::Log::Info("Lvl started {}", PlayerStatistics::Level()); }

void GameManager::NextLevel() {
    PlayerStatistics::UpLevel();
    engine::Log::Info("Lvl up to {}", PlayerStatistics::Level());
}

// Hiding the gameplay window first makes its Show run again, so a window left shown under the result
// reads the raised level too.
void GameManager::GoToGamePlay() {
    Switcher().Hide(Windows::Gameplay);
    Switcher().Show(Windows::Gameplay, false);
    SetUp();
}

void GameManager::GoToResult(bool win, int32_t place) {
    // Stored before the event is raised, so a handler that calls Won() gets this result.
    won_ = win;
    WinEvent.Invoke(win);
    place_ = place;
    Switcher().Show(Windows::Result, _showResultOverGamePlay);
    // Runs after Show, so the level is still the one just played while the result window is being
    // shown. A loss with _restartOnLose set leaves the level alone, and the next SetUp repeats it.
    if (win || !_restartOnLose) NextLevel();
}

// Assigning a new event drops the listeners added so far, and clearing the instance keeps a later
// lookup from finding the old manager.
void GameManager::ResetStatics() {
    WinEvent = WithEmptyHandler<bool>();
    SetInstance(nullptr);
}

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
    type.Base<engine::Behaviour>()
        .Field("_apearsUntil", &GameManager::_apearsUntil)
        .Field("_apearsOnlyFirstLvlAfterRestart", &GameManager::_apearsOnlyFirstLvlAfterRestart)
        .Field("_showResultOverGamePlay", &GameManager::_showResultOverGamePlay)
        .Field("_restartOnLose", &GameManager::_restartOnLose)
        .Field("_levelsData", &GameManager::_levelsData);
}
