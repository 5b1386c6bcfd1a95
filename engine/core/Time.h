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
    /// Whether frame deltas are the wall-clock times of real frames: true in a windowed run in real time,
    /// false in headless runs and fixed-step runs, whose deltas are chosen rather than measured.
    static bool realFrameTimes();
};

}  // namespace engine
