#include "app/MatchOptions.h"

#include "app/DataFolder.h"
#include "game/GameModule.h"
#include "game/bootstrap/_GameManager.h"
#include "game/services/Vibrator.h"

engine::EngineOptions MatchOptions::ForEngine(bool headless) const {
    InstallGame();
    return {.assetsRoot = assetsRoot, .headless = headless, .seed = seed, .dataDir = dataDir.empty() ? DefaultDataFolder() : dataDir};
}

void MatchOptions::Start(engine::Engine& engine) const {
    _GameManager::currentLevel = level - 1;
    Orbel::Vibrator::Vibrator::canVibrate = vibration;
    engine.LoadScene(scene);
}

std::optional<Autopilot> MatchOptions::Pilot(engine::Engine& engine) const {
    if (!autoplay) return std::nullopt;
    return Autopilot(engine, reckless ? Autopilot::Style::Reckless : Autopilot::Style::Careful);
}
