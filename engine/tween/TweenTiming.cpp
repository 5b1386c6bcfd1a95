#include "engine/tween/TweenTiming.h"

#include <cmath>
#include <limits>

#include "engine/tween/EaseCurve.h"

namespace engine {

void TweenTiming::SetLoops(int32_t loops, LoopType type) {
    loops_ = loops < 0 ? kInfinite : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

double TweenTiming::length() const {
    if (infinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * (loops_ == kInfinite ? 1 : loops_);
}

TweenSample TweenTiming::Sample(double elapsed) const {
    const double t = elapsed - delay_;
    if (t < 0) return {};
    if (!infinite() && t >= length() - delay_) return Final();
    const auto loop = static_cast<int64_t>(std::floor(t / duration_));
    const auto position = static_cast<float>(t / duration_ - static_cast<double>(loop));
    return At(loop, position, false);
}

TweenSample TweenTiming::Final() const {
    const int64_t last = loops_ == kInfinite ? 0 : loops_ - 1;
    return At(last, 1, true);
}

TweenSample TweenTiming::At(int64_t loop, float position, bool finished) const {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const float steps = loopType_ == LoopType::Incremental ? static_cast<float>(loop) : 0;
    return {true, finished, EaseCurve::Evaluate(ease_, backwards ? 1 - position : position), steps};
}

}  // namespace engine
