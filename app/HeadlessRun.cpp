#include "app/HeadlessRun.h"

#include <cstdio>
#include <optional>

#include "app/Autopilot.h"
#include "app/DataFolder.h"
#include "app/MatchSummary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameModule.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {
constexpr float kFrame = 1.0f / 60;
}  // namespace

int HeadlessRun::Run() {
    InstallGame();
    engine::Engine eng({.assetsRoot = options_.assetsRoot,
                        .headless = true,
                        .seed = options_.seed,
                        .dataDir = options_.dataDir.empty() ? DefaultDataFolder() : options_.dataDir});
    _GameManager::currentLevel = options_.level - 1;
    eng.LoadScene("Gameplay");
    std::optional<Autopilot> pilot;
    if (options_.autoplay) pilot.emplace(eng, options_.reckless ? Autopilot::Style::Reckless : Autopilot::Style::Careful);
    float seconds = 0;
    // The outcome is announced after the result delay; a frame more lets its listeners run.
    while (seconds < options_.maxSeconds && !_GameManager::stageManager()->isLevelEnded()) {
        if (pilot) pilot->Drive();
        eng.Step(kFrame);
        seconds += kFrame;
    }
    std::printf("%s\n", MatchSummary::Read(seconds).Line().c_str());
    return 0;
}
