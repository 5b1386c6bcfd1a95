#include "app/HeadlessRun.h"

#include <cstdio>

#include "app/MatchSummary.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {
constexpr float kFrame = 1.0f / 60;
}  // namespace

int HeadlessRun::Run() {
    engine::Engine eng(options_.match.ForEngine(true));
    options_.match.Start(eng);
    std::optional<Autopilot> pilot = options_.match.Pilot(eng);
    float seconds = 0;
    while (seconds < options_.maxSeconds && !_GameManager::stageManager()->isLevelEnded()) {
        if (pilot) pilot->Drive();
        eng.Step(kFrame);
        seconds += kFrame;
    }
    std::printf("%s\n", MatchSummary::Read(seconds).Line().c_str());
    return 0;
}
