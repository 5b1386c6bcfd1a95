/*
 * Turns a list of timed strengths into a lookup by elapsed time. The constructor adds up the
 * durations once, and At uses those sums to fold a late moment back into the looped part before it
 * walks the segments.
 */
#include "engine/platform/RumblePattern.h"

#include <algorithm>

namespace engine {

RumblePattern::RumblePattern(std::vector<Segment> segments, int repeatFrom) : segments_(std::move(segments)) {
    for (size_t i = 0; i < segments_.size(); ++i) {
        segments_[i].milliseconds = std::max<int64_t>(segments_[i].milliseconds, 0);
        if (static_cast<int>(i) < repeatFrom) loopStart_ += segments_[i].milliseconds;
        total_ += segments_[i].milliseconds;
    }
    // The looped part must last some time, because At divides by its length.
    const bool repeats = repeatFrom >= 0 && repeatFrom < static_cast<int>(segments_.size()) && total_ > loopStart_;
    repeatFrom_ = repeats ? repeatFrom : -1;
}

RumblePattern::Level RumblePattern::At(int64_t elapsed) const {
    if (elapsed >= total_) {
        if (repeatFrom_ < 0) return {};
        // With segments of 100, 200 and 300 ms repeating from 1, loopStart_ is 100 and total_ 600:
        // elapsed 700 becomes 100 + 600 % 500 = 200, which is 100 ms into the second segment.
        elapsed = loopStart_ + (elapsed - loopStart_) % (total_ - loopStart_);
    }
    for (const Segment& s : segments_) {
        if (elapsed < s.milliseconds) return {s.strength, s.milliseconds - elapsed};
        elapsed -= s.milliseconds;
    }
    return {};
}

float RumblePattern::Strength(int32_t amplitude) {
    if (amplitude < 0) return 1.0f;
    return static_cast<float>(std::min(amplitude, 255)) / 255.0f;
}

RumblePattern RumblePattern::Waveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                                      int repeatFrom) {
    std::vector<Segment> segments;
    for (size_t i = 0; i < timings.size(); ++i) {
        const bool on = i % 2 == 1;
        const float strength = amplitudes.empty() ? (on ? 1.0f : 0.0f) : Strength(amplitudes[i]);
        segments.push_back({timings[i], strength});
    }
    return RumblePattern(std::move(segments), repeatFrom);
}

}  // namespace engine
