#pragma once
#include "app/ControllerSteering.h"
#include "engine/input/WindowEvent.h"

namespace engine {
class InputQueue;
}

/// Routes the window's events into the match: pointers to the engine's input queue, typing to the focused
/// input field, game controllers' sticks to steering fingers, and F12 to a screenshot request.
class WindowInput {
public:
    explicit WindowInput(engine::InputQueue& input) : input_(input), controllers_(input) {}
    void Handle(const engine::WindowEvent& event);
    /// Whether F12 was pressed since the last call.
    bool TakeScreenshotRequest();

private:
    engine::InputQueue& input_;
    ControllerSteering controllers_;
    bool screenshotAsked_ = false;
};
