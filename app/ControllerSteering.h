#pragma once
#include <map>

#include "app/SteeringFinger.h"

namespace engine {
class InputQueue;
struct ControllerInput;
}  // namespace engine

/// Game controllers steer the player's raft as a finger on the joystick would: a left stick pushed out of
/// its dead zone presses a finger of its own on the joystick area and drags it as far as the stick is
/// pushed; a stick back at rest lifts it.
class ControllerSteering {
public:
    /// Stick deflections shorter than this count as rest (sticks seldom centre exactly).
    static constexpr float kDeadZone = 0.2f;

    explicit ControllerSteering(engine::InputQueue& input) : input_(input) {}
    void Apply(const engine::ControllerInput& stick);

private:
    engine::InputQueue& input_;
    std::map<int, SteeringFinger> fingers_;  // by controller
};
