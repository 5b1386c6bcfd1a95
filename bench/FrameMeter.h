#pragma once
#include <cstdint>

#include <benchmark/benchmark.h>

namespace engine {
class Engine;
}
class Autopilot;

namespace bench {

/// Times a benchmark's game frames one by one and sets its standard counters beside them:
/// `frames_per_second` (simulated frames per second of one core's time), `allocations_per_frame` (every heap
/// block the frames allocated) and `bullet_floor_ratio` (the game's cost per simulated second over raw
/// Bullet's for the same world, sampled now and then from the running match and stepped in this run).
/// Beside them, `objects_created_per_frame`: in a match these are the bullets (and what they bring).
/// Census and floor samples are taken with the benchmark's timer paused and are not in the frame figures.
class FrameMeter {
public:
    explicit FrameMeter(benchmark::State& state) : state_(state) {}

    /// One frame of `eng`, driven by the autopilot when there is one.
    void Frame(engine::Engine& eng, Autopilot* pilot = nullptr);
    /// Copies the physics world into raw Bullet and times its steps for a simulated second.
    void SampleFloor(engine::Engine& eng);
    void Publish();

    int64_t frames() const { return frames_; }

private:
    benchmark::State& state_;
    int64_t frames_ = 0;
    double gameSeconds_ = 0;
    uint64_t allocations_ = 0;
    uint64_t created_ = 0;
    int64_t rawSteps_ = 0;
    double rawSeconds_ = 0;
};

}  // namespace bench
