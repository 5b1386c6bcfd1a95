#pragma once

namespace bench {

/// One simulated frame at the game's fixed 60 Hz.
inline constexpr float kFrame = 1.0f / 60;

}  // namespace bench
