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
};

}  // namespace engine
