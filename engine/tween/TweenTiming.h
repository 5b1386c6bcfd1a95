#pragma once
#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/LoopType.h"

namespace engine {

/// Where a tween stands at one moment of its own clock.
struct TweenSample {
    bool begun = false;     // its delay is over
    bool finished = false;  // its last loop is over
    float eased = 0;        // eased position within the loop: 0 at the start value, 1 at the end value
    float steps = 0;        // whole steps an incremental tween has gone on beyond its start value
};

/// The clock of one tween: a delay, then `loops` loops of `duration` seconds each, shaped by an ease.
/// A zero-length tween ends at its first sample after the delay, whatever its loops.
class TweenTiming {
public:
    static constexpr int32_t kInfinite = -1;

    void SetDuration(float seconds);
    void SetDelay(float seconds);
    /// 0 counts as 1; -1 and any lower value loop for ever.
    void SetLoops(int32_t loops, LoopType type);
    void SetEase(Ease ease) { ease_ = ease; }

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int32_t loops() const { return loops_; }
    bool infinite() const { return loops_ == kInfinite && duration_ > 0; }
    /// Delay plus every loop, in seconds; infinite for endless loops.
    double length() const;

    /// The tween `elapsed` seconds after it began, its delay included.
    TweenSample Sample(double elapsed) const {
        const double t = elapsed - delay_;
        if (t < 0) return {};
        if (t >= lastLoopEnds_) return Final();
        // Here t >= 0 and the duration is positive (a zero-length tween has ended above), so the
        // conversion's truncation is the floor.
        const double loops = t / duration_;
        const auto loop = static_cast<int64_t>(loops);
        const auto position = static_cast<float>(loops - static_cast<double>(loop));
        return At(loop, position, false);
    }
    /// Where the tween ends: after its last loop, or, looping for ever, at the end value of its first loop.
    TweenSample Final() const;

private:
    TweenSample At(int64_t loop, float position, bool finished) const {
        const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
        const float steps = loopType_ == LoopType::Incremental ? static_cast<float>(loop) : 0;
        return {true, finished, EaseCurve::Evaluate(ease_, backwards ? 1 - position : position), steps};
    }
    /// Refreshes lastLoopEnds_ after a change of duration, delay or loops.
    void Retime();

    float duration_ = 0;
    float delay_ = 0;
    int32_t loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    // Where the last loop ends on the clock that starts after the delay (length() minus the delay,
    // as that difference rounds); infinite for endless loops. Sampled every frame, so kept.
    double lastLoopEnds_ = 0;
};

}  // namespace engine
