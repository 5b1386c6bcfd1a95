/*
 * Turns the chosen options into a running scene and, on request, a pilot. ForEngine comes first,
 * as it installs the game before an engine is built from its result; Start then loads the scene
 * into that engine.
 */
#include "app/MatchOptions.h"

#include "app/Autopilot.h"
#include "app/DataFolder.h"
#include "app/FrameworkAutopilot.h"
#include "game/GameModule.h"
#include "game/bootstrap/PlayableMatch.h"
#include "game/bootstrap/_GameManager.h"
#include "game/services/Vibrator.h"
#include "game/ui/PanelButton.h"

engine::EngineOptions MatchOptions::ForEngine(bool headless) const {
    InstallGame();
    return {.assetsRoot = assetsRoot, .headless = headless, .seed = seed, .dataDir = dataDir.empty() ? DefaultDataFolder() : dataDir};
}

void MatchOptions::Start(engine::Engine& engine) const {
    // Levels count from 1 in the options and from 0 in the manager, so level 1 becomes 0. This is
    // set before LoadScene so that the scene loads with it.
    _GameManager::currentLevel = level - 1;
    Orbel::Vibrator::Vibrator::canVibrate = vibration;
    engine.LoadScene(scene);
    // The match scene (the one the result panels reload) must hold a match; tool scenes hold none.
    if (scene == PanelButton::gameplayScene) RequirePlayableMatch(scene);
}

std::unique_ptr<Pilot> MatchOptions::MakePilot(engine::Engine& engine) const {
    if (!autoplay) return nullptr;
    if (scene == "Framework") return std::make_unique<FrameworkAutopilot>(engine);
    return std::make_unique<Autopilot>(engine, reckless ? Autopilot::Style::Reckless : Autopilot::Style::Careful);
}
