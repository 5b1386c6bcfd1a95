#pragma once
#include <set>

#include "app/SteeringFinger.h"
#include "engine/input/KeyCode.h"

namespace engine {
struct KeyInput;
}

/// The arrow keys and WASD steer the player's raft as a finger on the joystick would: while any of them
/// is held a finger of its own is pressed on the joystick area, dragged to full range toward the held
/// directions (two keys at once steer diagonally; opposite keys cancel out); with none held it lifts.
class KeyboardSteering {
public:
    explicit KeyboardSteering(engine::InputQueue& input);
    /// Returns whether the key is a steering key (and so taken here).
    bool Apply(const engine::KeyInput& key);

private:
    /// 1 while either key of a direction is held, else 0: each direction counts once.
    float Toward(engine::KeyCode arrow, engine::KeyCode letter) const;

    SteeringFinger finger_;
    std::set<engine::KeyCode> held_;
};
