#include <benchmark/benchmark.h>

#include "app/Autopilot.h"
#include "bench/AllocationCount.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/GameModule.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

std::unique_ptr<engine::Engine> StartMatch(const std::string& levelTemplate, uint64_t seed) {
    engine::Log::SetConsoleEnabled(false);
    InstallGame();
    auto eng = std::make_unique<engine::Engine>(
        engine::EngineOptions{.assetsRoot = FLOTILLA_ASSETS_DIR, .headless = true, .seed = seed, .dataDir = ":memory:"});
    if (!levelTemplate.empty()) {
        // Plays a template that is not in the shipped list: appended to the shared config record.
        auto config = eng->assets().Load<GameConfig>("config/GameConfig.asset.json");
        config->Levels.push_back(eng->assets().LoadPrefab(levelTemplate));
        _GameManager::currentLevel = static_cast<int32_t>(config->Levels.size() - 1);
    }
    eng->LoadScene("Gameplay");
    return eng;
}

/// Whole autopilot matches of level 1, restarted when decided: simulated frames per second.
void BM_Level1AutopilotMatch(benchmark::State& state) {
    uint64_t seed = 1;
    auto eng = StartMatch("", seed);
    auto pilot = std::make_unique<Autopilot>(*eng);
    int64_t frames = 0;
    for (auto _ : state) {
        pilot->Drive();
        eng->Step(kFrame);
        ++frames;
        if (_GameManager::stageManager()->isLevelEnded() || eng->time().time > 300) {
            state.PauseTiming();
            pilot.reset();
            eng.reset();
            eng = StartMatch("", ++seed);
            pilot = std::make_unique<Autopilot>(*eng);
            state.ResumeTiming();
        }
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1AutopilotMatch)->Unit(benchmark::kMicrosecond);

/// 48 bots of four full plates around a player raft of four full plates, fighting: frames per second
/// and heap allocations per frame once the fight is on.
void BM_StressLevelCombat(benchmark::State& state) {
    auto eng = StartMatch("levels/Stress.prefab.json", 1);
    eng->Advance(2.0f, kFrame);  // built, engaged, bullets in the air
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        eng->Step(kFrame);
        ++frames;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocations_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_StressLevelCombat)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
