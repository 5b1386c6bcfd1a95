#include "bench/FrameMeter.h"

#include "app/Autopilot.h"
#include "bench/AllocationCount.h"
#include "bench/MatchHarness.h"
#include "bench/RawBulletWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

namespace {

constexpr float kPhysicsStep = 0.02f;
constexpr int kFloorSteps = 50;  // a simulated second

// Kept out of line so that a profiler can collect exactly the game's frames (callgrind's
// --toggle-collect='bench::GameFrame*') or exactly raw Bullet's steps ('bench::RawSteps*').
[[gnu::noinline]] void GameFrame(engine::Engine& eng, Autopilot* pilot) {
    if (pilot) pilot->Drive();
    eng.Step(kFrame);
}

[[gnu::noinline]] void RawSteps(RawBulletWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) world.Step(kPhysicsStep);
}

}  // namespace

void FrameMeter::Frame(engine::Engine& eng, Autopilot* pilot) {
    const uint64_t allocationsBefore = AllocationCount();
    const uint64_t createdBefore = eng.world().createdCount();
    const double start = ThreadSeconds();
    GameFrame(eng, pilot);
    gameSeconds_ += ThreadSeconds() - start;
    allocations_ += AllocationCount() - allocationsBefore;
    created_ += eng.world().createdCount() - createdBefore;
    ++frames_;
}

void FrameMeter::SampleFloor(engine::Engine& eng) {
    state_.PauseTiming();
    {
        RawBulletWorld raw(*eng.GetSystem<engine::PhysicsWorld>());
        const double start = ThreadSeconds();
        RawSteps(raw, kFloorSteps);
        rawSeconds_ += ThreadSeconds() - start;
        rawSteps_ += kFloorSteps;
    }
    state_.ResumeTiming();
}

void FrameMeter::Publish() {
    const double frames = static_cast<double>(frames_ > 0 ? frames_ : 1);
    state_.counters["frames_per_second"] = gameSeconds_ > 0 ? frames / gameSeconds_ : 0;
    state_.counters["allocations_per_frame"] = static_cast<double>(allocations_) / frames;
    state_.counters["objects_created_per_frame"] = static_cast<double>(created_) / frames;
    if (rawSteps_ > 0 && rawSeconds_ > 0) {
        const double gamePerSimulatedSecond = gameSeconds_ / (frames * kFrame);
        const double rawPerSimulatedSecond = rawSeconds_ / (static_cast<double>(rawSteps_) * kPhysicsStep);
        state_.counters["bullet_floor_ratio"] = gamePerSimulatedSecond / rawPerSimulatedSecond;
    }
}

}  // namespace bench
