#include "app/HeadlessRun.h"

#include <cstdio>
#include <string>

#include "app/MatchSummary.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/stats/PlayerStatistics.h"

namespace {
constexpr float kFrame = 1.0f / 60;

// A scene without the match is never decided: it runs until the time is up.
bool MatchDecided() {
    const StageManager* stage = _GameManager::stageManager();
    return stage && stage->isLevelEnded();
}

// What a run of a scene without the match comes to: the scene, and the stored framework level reached
// (counted from 1) where the scene plays the framework's flow.
std::string SceneLine(const std::string& scene, float seconds) {
    char line[160];
    if (GameManager::Instance())
        std::snprintf(line, sizeof line, "scene=%s framework_level=%lld seconds=%.2f", scene.c_str(),
                      Orbel::PlayerStats::PlayerStatistics::Level() + 1LL, seconds);
    else
        std::snprintf(line, sizeof line, "scene=%s seconds=%.2f", scene.c_str(), seconds);
    return line;
}
}  // namespace

int HeadlessRun::Run() {
    engine::Engine eng(options_.match.ForEngine(true));
    options_.match.Start(eng);
    const bool match = _GameManager::stageManager() != nullptr;
    const std::unique_ptr<Pilot> pilot = options_.match.MakePilot(eng);
    float seconds = 0;
    while (seconds < options_.maxSeconds && !MatchDecided()) {
        if (pilot) pilot->Drive();
        eng.Step(kFrame);
        seconds += kFrame;
    }
    std::printf("%s\n", (match ? MatchSummary::Read(seconds).Line() : SceneLine(options_.match.scene, seconds)).c_str());
    return 0;
}
