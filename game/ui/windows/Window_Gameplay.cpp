/*
 * Shows the level number and wires two buttons straight to the game flow's result step. Show turns
 * the canvas on, attaches the listeners and writes the text; Hide undoes the listeners and the
 * canvas. Hide may run with no Show before it, as happens at the start of a window whose state is
 * disabled.
 */
#include "game/ui/windows/Window_Gameplay.h"

#include <cstdint>
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/framework/GameManager.h"
#include "game/framework/RequiredInstance.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/ui/windows/ListenOnce.h"

void Window_Gameplay::Show() {
    WindowBase::Show();
    // Show can run twice with no Hide between, for example when the manager applies all states
    // again; a plain AddListener could then make one click report the result twice.
    ListenOnce(debugWinLevel->onClick, this, &Window_Gameplay::GoToResultWin);
    ListenOnce(debugLoseLevel->onClick, this, &Window_Gameplay::GoToResultFail);
    // Counted in 64 bits, so the highest stored level still reads one more.
    const int64_t shown = int64_t{Orbel::PlayerStats::PlayerStatistics::Level()} + 1;
    // The text is written only in Show, so a level that changes while the window is up appears at
    // the next Show.
    _levelText->text = "LEVEL " + std::to_string(shown);
}

void Window_Gameplay::Hide() {
    debugWinLevel->onClick.RemoveListener(this, &Window_Gameplay::GoToResultWin);
    debugLoseLevel->onClick.RemoveListener(this, &Window_Gameplay::GoToResultFail);
    WindowBase::Hide();
}

void Window_Gameplay::GoToResultWin() { RequiredInstance<GameManager>("GameManager").GoToResult(true, 1); }

void Window_Gameplay::GoToResultFail() { RequiredInstance<GameManager>("GameManager").GoToResult(false, 1); }

void Window_Gameplay::Describe(engine::TypeBuilder<Window_Gameplay>& type) {
    type.Base<WindowBase>()
        .Field("debugWinLevel", &Window_Gameplay::debugWinLevel)
        .Field("debugLoseLevel", &Window_Gameplay::debugLoseLevel)
        .Field("_levelText", &Window_Gameplay::_levelText);
}
