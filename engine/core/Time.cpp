/*
 * Forwards each call to the clocks of the current engine context, narrowing the double clocks to
 * float on return.
 */
#include "engine/core/Time.h"

#include <stdexcept>

#include "engine/core/EngineContext.h"
#include "engine/core/TimeState.h"

namespace engine {

namespace {
TimeState& State() { return EngineContext::Current().time(); }
}  // namespace

// Inside a fixed step this is the fixed clock, so code shared by both kinds of step reads the
// matching time.
float Time::time() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(seconds > 0)) throw std::invalid_argument("fixedDeltaTime must be positive");
    State().fixedDeltaTime = seconds;
}
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    // Zero passes, and NaN fails like a negative scale.
    if (!(scale >= 0)) throw std::invalid_argument("timeScale must not be negative");
    State().timeScale = scale;
}
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
int64_t Time::frameCount() { return State().frameCount; }
bool Time::realFrameTimes() { return State().realFrameTimes; }

}  // namespace engine
