/*
 * Turns duration, delay and loop settings into the cached end time that Sample compares with on
 * each call. The setters that affect it finish with Retime, so the cache can't go stale.
 */
#include "engine/tween/TweenTiming.h"

#include <limits>

namespace engine {

void TweenTiming::SetDuration(float seconds) {
    duration_ = seconds > 0 ? seconds : 0;
    Retime();
}

void TweenTiming::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    Retime();
}

void TweenTiming::SetLoops(int32_t loops, LoopType type) {
    loops_ = loops < 0 ? kInfinite : (loops == 0 ? 1 : loops);
    loopType_ = type;
    Retime();
}

void TweenTiming::Retime() { lastLoopEnds_ = infinite() ? std::numeric_limits<double>::infinity() : length() - delay_; }

double TweenTiming::length() const {
    if (infinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * (loops_ == kInfinite ? 1 : loops_);
}

TweenSample TweenTiming::Final() const {
    // With two Yoyo loops the last index is 1, which runs backwards, so position 1 evaluates at 0,
    // the start.
    const int64_t last = loops_ == kInfinite ? 0 : loops_ - 1;
    return At(last, 1, true);
}

}  // namespace engine
