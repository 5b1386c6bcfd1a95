#include "app/HeadlessRun.h"

#include <cstdio>

#include "app/MatchSummary.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {
constexpr float kFrame = 1.0f / 60;

// A scene without the match is never decided: it runs until the time is up.
bool MatchDecided() {
    const StageManager* stage = _GameManager::stageManager();
    return stage && stage->isLevelEnded();
}
}  // namespace

int HeadlessRun::Run() {
    engine::Engine eng(options_.match.ForEngine(true));
    options_.match.Start(eng);
    std::optional<Autopilot> pilot = options_.match.Pilot(eng);
    float seconds = 0;
    while (seconds < options_.maxSeconds && !MatchDecided()) {
        if (pilot) pilot->Drive();
        eng.Step(kFrame);
        seconds += kFrame;
    }
    if (_GameManager::stageManager())
        std::printf("%s\n", MatchSummary::Read(seconds).Line().c_str());
    else
        std::printf("scene=%s seconds=%.2f\n", options_.match.scene.c_str(), seconds);
    return 0;
}
