#include "app/ControllerSteering.h"

#include <optional>

#include "engine/input/ControllerInput.h"
#include "engine/math/Vec2.h"

namespace {
// Finger ids of controllers, apart from real touches and the autopilot's.
constexpr int kFirstControllerFinger = 1000;
}  // namespace

void ControllerSteering::Apply(const engine::ControllerInput& stick) {
    auto it = fingers_.find(stick.controller);
    if (it == fingers_.end())
        it = fingers_.emplace(stick.controller, SteeringFinger(input_, kFirstControllerFinger + stick.controller)).first;
    const bool atRest = engine::Vec2::Magnitude(stick.leftStick) < kDeadZone;
    // A square stick reaches past 1 toward its corners; the joystick's range ends at 1.
    it->second.Steer(atRest ? std::nullopt : std::optional(engine::Vec2::ClampMagnitude(stick.leftStick, 1)));
}
