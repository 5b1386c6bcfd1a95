#include <benchmark/benchmark.h>

#include <memory>

#include "app/Autopilot.h"
#include "bench/FrameMeter.h"
#include "bench/MatchHarness.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {

using bench::kFrame;

constexpr int kCensusEvery = 30;  // frames

// The stress level's player raft: strong enough to fight every bot in reach through the whole timed
// window, so the window times gunmen aiming and bullets flying.
constexpr int kStrongPlayerPlates = 36;
constexpr int kStrongPlayerGunmen = 144;

/// Times frames of a running match with the standard counters, the physics floor stepped beside every
/// physics step, and a census of the fight.
void TimeFrames(benchmark::State& state, engine::Engine& eng) {
    bench::FrameMeter meter(state);
    bench::CensusLog census;
    meter.FollowPhysics(eng);
    for (auto _ : state) {
        meter.Frame(eng);
        if (meter.frames() % kCensusEvery == 0) {
            state.PauseTiming();
            census.Add(bench::Census::Take());
            state.ResumeTiming();
        }
    }
    meter.Publish();
    census.Publish(state);
}

/// Whole autopilot matches of level 1, restarted when decided.
void BM_Level1AutopilotMatch(benchmark::State& state) {
    uint64_t seed = 1;
    auto eng = bench::StartMatch(FLOTILLA_ASSETS_DIR, "", seed);
    auto pilot = std::make_unique<Autopilot>(*eng);
    bench::FrameMeter meter(state);
    meter.FollowPhysics(*eng);
    for (auto _ : state) {
        meter.Frame(*eng, pilot.get());
        if (_GameManager::stageManager()->isLevelEnded() || eng->time().time > 300) {
            state.PauseTiming();
            meter.StopFollowing();
            pilot.reset();
            eng.reset();
            eng = bench::StartMatch(FLOTILLA_ASSETS_DIR, "", ++seed);
            pilot = std::make_unique<Autopilot>(*eng);
            meter.FollowPhysics(*eng);
            state.ResumeTiming();
        }
    }
    meter.Publish();
}
BENCHMARK(BM_Level1AutopilotMatch)->Unit(benchmark::kMicrosecond);

/// The shipped stress level (48 bots of four full plates around the player's raft) in combat: the timed
/// window starts once the fight is on.
void BM_StressLevelCombat(benchmark::State& state) {
    bench::BenchAssets assets;
    const std::string level = assets.AddLevel("StressCombat", bench::BenchAssets::StressLevel(48, kStrongPlayerPlates, kStrongPlayerGunmen));
    auto eng = bench::StartMatch(assets.root(), level, 1);
    eng->Advance(2.0f, kFrame);  // built, engaged, bullets in the air
    TimeFrames(state, *eng);
}
BENCHMARK(BM_StressLevelCombat)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// The stress level once the fight is over: 48 bot rafts on the water, no bullet in flight. Every heap
/// block allocated here is the engine's own steady cost.
void BM_StressLevelSteady(benchmark::State& state) {
    bench::BenchAssets assets;
    const std::string level = assets.AddLevel("StressSteady", bench::BenchAssets::StressLevel(48, 4, 16));
    auto eng = bench::StartMatch(assets.root(), level, 1);
    eng->Advance(6.0f, kFrame);  // the player's small raft is gone, the bullets have landed
    TimeFrames(state, *eng);
}
BENCHMARK(BM_StressLevelSteady)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// Combat with 8 to 128 bot rafts around a strong player raft: the cost per frame should grow with the
/// number of rafts, not with its square.
void BM_BotRaftScaling(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    bench::BenchAssets assets;
    const std::string level = assets.AddLevel("Scaling", bench::BenchAssets::StressLevel(bots, kStrongPlayerPlates, kStrongPlayerGunmen));
    auto eng = bench::StartMatch(assets.root(), level, 1);
    eng->Advance(2.0f, kFrame);
    TimeFrames(state, *eng);
    const double fps = state.counters["frames_per_second"];
    state.counters["us_per_frame_per_raft"] = fps > 0 ? 1e6 / fps / (bots + 1) : 0;
}
BENCHMARK(BM_BotRaftScaling)->RangeMultiplier(2)->Range(8, 128)->Unit(benchmark::kMicrosecond)->Iterations(300);

/// Start of a match whose player raft is built from `initPlates` plates: the scene load and the frames
/// until the raft is complete. The cost per plate should not grow with the raft.
void BM_PlayerRaftStart(benchmark::State& state) {
    const int plates = static_cast<int>(state.range(0));
    bench::BenchAssets assets;
    const std::string level = assets.AddLevel("BigRaft", bench::BenchAssets::StressLevel(8, plates, plates));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::Engine> eng;
        state.ResumeTiming();
        const double start = bench::ThreadSeconds();
        eng = bench::StartMatch(assets.root(), level, 1);
        eng->Step(kFrame);
        eng->Step(kFrame);
        seconds += bench::ThreadSeconds() - start;
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_plate"] = seconds * 1e6 / static_cast<double>(state.iterations()) / plates;
}
BENCHMARK(BM_PlayerRaftStart)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
