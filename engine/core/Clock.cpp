/*
 * Gives the time as fixed_ when set, otherwise as system time plus offset_.
 */
#include "engine/core/Clock.h"

namespace engine {

Clock::TimePoint Clock::Now() const { return fixed_ ? *fixed_ : std::chrono::system_clock::now() + offset_; }

void Clock::Advance(Duration by) {
    if (fixed_)
        *fixed_ += by;
    else
        offset_ += by;
}

void Clock::UseSystemTime() {
    // Both are cleared, since an offset left by an earlier Advance would still shift the system
    // time.
    fixed_.reset();
    offset_ = Duration{};
}

std::tm Clock::LocalTime() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace engine
