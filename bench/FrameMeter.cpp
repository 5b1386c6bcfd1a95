#include "bench/FrameMeter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/Autopilot.h"
#include "bench/AllocationCount.h"
#include "bench/MatchHarness.h"
#include "bench/RawBulletWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

namespace {

// Kept out of line so that a profiler can collect exactly the game's frames or exactly raw Bullet's
// steps. Callgrind toggles collection on entering and leaving each function named, so the game's
// frames without the floor beside them are
//   --toggle-collect='bench::(anonymous namespace)::GameFrame*' --toggle-collect='bench::(anonymous namespace)::BesideGameStep*'
// and the floor's steps alone --toggle-collect='bench::(anonymous namespace)::RawStep*'.
[[gnu::noinline]] void GameFrame(engine::Engine& eng, Autopilot* pilot) {
    if (pilot) pilot->Drive();
    eng.Step(kFrame);
}

[[gnu::noinline]] void RawStep(RawBulletWorld& world, float dt) { world.Step(dt); }

/// Everything the floor does inside a game step: following the game's world, and the timed raw step.
/// A fresh floor first takes one untimed step, so that its first timed one finds its pairs and contacts
/// made, as the game's step does.
[[gnu::noinline]] double BesideGameStep(RawBulletWorld& world, const engine::PhysicsWorld& game, float dt, bool fresh) {
    if (fresh) {
        world.Follow(game.bulletWorld());
        world.Step(dt);
    }
    world.Follow(game.bulletWorld());
    const double start = ThreadSeconds();
    RawStep(world, dt);
    return ThreadSeconds() - start;
}

/// What reading the thread's clock costs: every interval timed with ThreadSeconds() holds one read's
/// worth (a system call here, about a microsecond: a third of a level-1 raw step), so each is taken
/// out. The median of back-to-back reads, which an interruption does not move.
double ClockReadSeconds() {
    std::array<double, 101> gaps{};
    for (double& gap : gaps) {
        const double first = ThreadSeconds();
        gap = ThreadSeconds() - first;
    }
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    return gaps[gaps.size() / 2];
}

}  // namespace

FrameMeter::FrameMeter(benchmark::State& state) : state_(state), clockRead_(ClockReadSeconds()) {}

FrameMeter::~FrameMeter() { StopFollowing(); }

void FrameMeter::Frame(engine::Engine& eng, Autopilot* pilot) {
    besideSeconds_ = 0;
    besideAllocations_ = 0;
    const uint64_t allocationsBefore = AllocationCount();
    const uint64_t createdBefore = eng.world().createdCount();
    const double start = ThreadSeconds();
    GameFrame(eng, pilot);
    gameSeconds_ += ThreadSeconds() - start - clockRead_ - besideSeconds_;
    allocations_ += AllocationCount() - allocationsBefore - besideAllocations_;
    created_ += eng.world().createdCount() - createdBefore;
    ++frames_;
}

void FrameMeter::FollowPhysics(engine::Engine& eng) {
    StopFollowing();
    followed_ = eng.GetSystem<engine::PhysicsWorld>();
    floor_ = std::make_unique<RawBulletWorld>();
    floorFresh_ = true;
    followed_->SetBeforeBulletStep([this](float dt) { StepFloor(dt); });
}

void FrameMeter::StopFollowing() {
    if (followed_) followed_->SetBeforeBulletStep({});
    followed_ = nullptr;
    floor_.reset();
}

void FrameMeter::StepFloor(float dt) {
    const uint64_t allocationsBefore = AllocationCount();
    const double start = ThreadSeconds();
    floorSeconds_ += BesideGameStep(*floor_, *followed_, dt, std::exchange(floorFresh_, false)) - clockRead_;
    ++floorSteps_;
    floorSimulatedSeconds_ += dt;
    besideSeconds_ += ThreadSeconds() - start + clockRead_;  // with the reads' halves outside the interval
    besideAllocations_ += AllocationCount() - allocationsBefore;
}

void FrameMeter::Publish() {
    const double frames = static_cast<double>(frames_ > 0 ? frames_ : 1);
    state_.counters["frames_per_second"] = gameSeconds_ > 0 ? frames / gameSeconds_ : 0;
    state_.counters["allocations_per_frame"] = static_cast<double>(allocations_) / frames;
    state_.counters["objects_created_per_frame"] = static_cast<double>(created_) / frames;
    state_.counters["floor_steps"] = static_cast<double>(floorSteps_);
    if (floorSimulatedSeconds_ > 0 && floorSeconds_ > 0) {
        const double gamePerSimulatedSecond = gameSeconds_ / (frames * kFrame);
        const double rawPerSimulatedSecond = floorSeconds_ / floorSimulatedSeconds_;
        state_.counters["bullet_floor_ratio"] = gamePerSimulatedSecond / rawPerSimulatedSecond;
    }
}

}  // namespace bench
