#pragma once
#include <cstdint>

namespace engine {

/// Game code's view of the engine clocks (seconds).
class Time {
public:
    static float time();
    static float unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedTime();
    static int64_t frameCount();
    /// Whether frame deltas are the wall-clock times of real frames: true where a match plays in real time
    /// (the window, the browser page), false in headless and fixed-step runs, whose deltas are chosen.
    static bool realFrameTimes();
};

}  // namespace engine
