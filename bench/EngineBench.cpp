#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocationCount.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/GameModule.h"

namespace {

engine::EngineOptions BenchOptions() {
    engine::Log::SetConsoleEnabled(false);
    InstallGame();
    return {.assetsRoot = FLOTILLA_ASSETS_DIR, .headless = true, .seed = 1, .dataDir = ":memory:"};
}

/// One frame of an engine with nothing loaded: the fixed cost of the frame loop.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine eng(BenchOptions());
    for (auto _ : state) eng.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrame);

/// One load of the "Gameplay" scene, replacing the previous one, and its first frame.
void BM_GameplaySceneLoad(benchmark::State& state) {
    engine::Engine eng(BenchOptions());
    eng.LoadScene("Gameplay");
    eng.Step(1.0f / 60);
    for (auto _ : state) {
        eng.LoadScene("Gameplay");
        eng.Step(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameplaySceneLoad)->Unit(benchmark::kMicrosecond);

/// A fresh engine's first load of the "Gameplay" scene (every file read and parsed for the first time)
/// and its first frame: the start-up of a run.
void BM_FirstSceneLoad(benchmark::State& state) {
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        engine::Engine eng(BenchOptions());
        eng.LoadScene("Gameplay");
        eng.Step(1.0f / 60);
        allocations += AllocationCount() - before;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_load"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
