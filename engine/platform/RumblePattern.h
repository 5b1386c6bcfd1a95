#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// A vibration over time: segments of a duration (milliseconds) and a strength (0 to 1) played in order,
/// then again from the segment `repeatFrom` for ever (-1: once).
class RumblePattern {
public:
    struct Segment {
        int64_t milliseconds;
        float strength;
    };
    /// What the motor does at a moment: its strength and how long that lasts.
    struct Level {
        float strength = 0;
        int64_t millisecondsLeft = 0;
    };

    RumblePattern() = default;
    /// Negative durations count as 0. A repeat whose segments last no time at all plays once.
    RumblePattern(std::vector<Segment> segments, int repeatFrom);

    /// The level `elapsed` milliseconds after the start; strength 0 and no time left once it is over.
    Level At(int64_t elapsed) const;

    /// Android's waveform: durations alternating off and on, each "on" at full strength (or at its
    /// amplitude, 0 to 255, -1 for full, where amplitudes are given: then one per timing).
    static RumblePattern Waveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                                  int repeatFrom);
    /// Strength of an Android amplitude: 0 to 255, -1 (the device's default) for full.
    static float Strength(int32_t amplitude);

private:
    std::vector<Segment> segments_;
    int repeatFrom_ = -1;
    int64_t total_ = 0;
    int64_t loopStart_ = 0;
};

}  // namespace engine
