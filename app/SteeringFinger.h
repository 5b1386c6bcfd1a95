#pragma once
#include <optional>

#include "engine/math/MathTypes.h"

namespace engine {
class InputQueue;
}

/// A synthetic finger on the joystick area, as a person steers: it presses once at the joystick's spot,
/// then drags from there; letting go lifts it. The autopilot and game controllers steer through it.
class SteeringFinger {
public:
    /// How far from where it pressed a full deflection drags: well past the joystick's dead zone, at its
    /// full range.
    static constexpr float kFullDragPixels = 120;

    SteeringFinger(engine::InputQueue& input, int fingerId) : input_(input), fingerId_(fingerId) {}
    /// Drags toward `deflection` (screen right and up, length 1 for full range); nothing lifts the finger.
    /// The same deflection again moves nothing, as a finger held still sends no moves.
    void Steer(const std::optional<engine::Vector2>& deflection);

private:
    engine::InputQueue& input_;
    int fingerId_;
    bool pressed_ = false;
    engine::Vector2 anchor_{0, 0};
    std::optional<engine::Vector2> at_;  // where the last move took the finger since it pressed
};
