#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/MatchOptions.h"
#include "bench/AllocationCount.h"
#include "bench/MatchHarness.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {

constexpr float kMostSeconds = 300;  // as the headless run's default

MatchOptions Level1Autoplay() {
    engine::Log::SetConsoleEnabled(false);
    MatchOptions match;
    match.seed = 3;
    match.autoplay = true;
    match.dataDir = ":memory:";
    match.assetsRoot = FLOTILLA_ASSETS_DIR;
    return match;
}

/// Whole headless runs of level 1 played by the autopilot, as `flotilla --headless --autoplay --seed 3
/// --level 1` plays one: start-up, the match until it is decided and the teardown. frames_per_second
/// counts simulated frames over the whole run's time, start-up included; startup_ms is the part until the
/// first frame (the engine built and the scene loaded with its level).
void BM_Level1WholeRun(benchmark::State& state) {
    const MatchOptions match = Level1Autoplay();
    uint64_t frames = 0, allocations = 0;
    double startupSeconds = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        {
            const auto start = std::chrono::steady_clock::now();
            engine::Engine eng(match.ForEngine(true));
            match.Start(eng);
            startupSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::unique_ptr<Pilot> pilot = match.MakePilot(eng);
            for (float seconds = 0; seconds < kMostSeconds && !_GameManager::stageManager()->isLevelEnded(); seconds += bench::kFrame) {
                pilot->Drive();
                eng.Step(bench::kFrame);
                ++frames;
            }
        }
        allocations += AllocationCount() - before;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocations_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["startup_ms"] = benchmark::Counter(startupSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_Level1WholeRun)->Unit(benchmark::kMillisecond);
