#pragma once
#include <chrono>
#include <ctime>
#include <optional>

namespace engine {

/// The wall clock as game code reads it (local date-time). Tests set or advance it; otherwise it is the
/// system time.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    TimePoint Now() const;
    /// Freezes the clock at `time` until UseSystemTime.
    void Set(TimePoint time) { fixed_ = time; }
    /// Moves the clock forward: a set clock stays frozen at the later time, a system clock runs ahead.
    void Advance(Duration by);
    void UseSystemTime();
    /// Now() broken down in the local time zone.
    std::tm LocalTime() const;

private:
    std::optional<TimePoint> fixed_;
    Duration offset_{};
};

}  // namespace engine
