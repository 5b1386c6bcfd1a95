#pragma once

namespace testsupport {

/// One frame at the game's 60 Hz.
inline constexpr float kFrame = 1.0f / 60;
/// A quarter-second frame: exact in binary, so tween clocks land on their sample times.
inline constexpr float kQuarterFrame = 0.25f;

}  // namespace testsupport
