#pragma once
#include <cstdint>

namespace engine {

/// The engine's clocks for one run, read through the static Time facade.
struct TimeState {
    double time = 0;            // scaled game time since the engine started
    double unscaledTime = 0;
    float deltaTime = 0;        // scaled; equals fixedDeltaTime inside fixed steps
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double fixedTime = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    float frameDeltaTime = 0;   // the scaled delta of the current frame
    bool realFrameTimes = false;  // frame deltas are measured on the wall clock (set by the real-time loop)
};

}  // namespace engine
