#pragma once
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

namespace engine {
class Engine;
class PhysicsWorld;
}
class Autopilot;

namespace bench {

class RawBulletWorld;

/// Times a benchmark's game frames one by one and sets its standard counters beside them:
/// `frames_per_second` (simulated frames per second of one core's time), `allocations_per_frame` (every heap
/// block the frames allocated) and `bullet_floor_ratio` (the game's cost per simulated second over raw
/// Bullet's for the same world, stepped side by side in this run, see FollowPhysics).
/// Beside them, `objects_created_per_frame`: in a match these are the bullets (and what they bring), and
/// `floor_steps`, the raw steps taken (to divide a profiler's count of them by).
/// Census samples are taken with the benchmark's timer paused and are not in the frame figures, and what
/// reading the clock costs is taken out of every interval timed.
class FrameMeter {
public:
    explicit FrameMeter(benchmark::State& state);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// One frame of `eng`, driven by the autopilot when there is one.
    void Frame(engine::Engine& eng, Autopilot* pilot = nullptr);
    /// The physics floor, from now on until StopFollowing: right before each of the engine's Bullet steps,
    /// a raw Bullet world takes the engine's Bullet world as that step will see it (see RawBulletWorld)
    /// and takes the same step on its own. Only the raw step is the floor's time; the copying is in
    /// neither figure, nor are the floor's heap blocks in the frames' count.
    void FollowPhysics(engine::Engine& eng);
    /// Stops following; before the followed engine goes.
    void StopFollowing();
    void Publish();

    int64_t frames() const { return frames_; }

private:
    void StepFloor(float dt);

    benchmark::State& state_;
    double clockRead_;  // seconds one read of the thread's clock adds to an interval
    int64_t frames_ = 0;
    double gameSeconds_ = 0;
    uint64_t allocations_ = 0;
    uint64_t created_ = 0;
    engine::PhysicsWorld* followed_ = nullptr;
    std::unique_ptr<RawBulletWorld> floor_;
    bool floorFresh_ = false;  // not stepped yet
    int64_t floorSteps_ = 0;
    double floorSimulatedSeconds_ = 0;
    double floorSeconds_ = 0;
    // What the floor took inside the current frame, taken out of the frame's figures.
    double besideSeconds_ = 0;
    uint64_t besideAllocations_ = 0;
};

}  // namespace bench
