#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/Autopilot.h"
#include "bench/AllocationCount.h"
#include "bench/MatchHarness.h"
#include "engine/runtime/Engine.h"

namespace {

/// The first frame of a level-1 match, where every raft builds itself (plates, borders, gunmen) and the
/// physics takes the new scene in: the share of a match's cost that comes once per match (and once per
/// restart in BM_Level1AutopilotMatch). The scene load before it is not timed.
void BM_Level1FirstFrame(benchmark::State& state) {
    double seconds = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::Engine> eng = bench::StartMatch(FLOTILLA_ASSETS_DIR, "", 1);
        auto pilot = std::make_unique<Autopilot>(*eng);
        state.ResumeTiming();
        const uint64_t allocationsBefore = AllocationCount();
        const double start = bench::ThreadSeconds();
        pilot->Drive();
        eng->Step(bench::kFrame);
        seconds += bench::ThreadSeconds() - start;
        allocations += AllocationCount() - allocationsBefore;
        state.PauseTiming();
        pilot.reset();
        eng.reset();
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["first_frame_us"] = seconds * 1e6 / frames;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_Level1FirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
