#pragma once
#include "app/ControllerSteering.h"
#include "app/KeyboardSteering.h"
#include "app/PauseSwitch.h"
#include "engine/input/WindowEvent.h"

namespace engine {
class Engine;
}

/// Routes the window's events into the match: pointers to the engine's input queue, typing to the focused
/// input field, the arrow keys, WASD and game controllers' sticks to steering fingers, P and the window
/// losing the focus to the pause (where `pausable`), F12 to a screenshot request and M to
/// muting. Keys typed into a
/// focused field do nothing else.
class WindowInput {
public:
    WindowInput(engine::Engine& engine, bool pausable);
    void Handle(const engine::WindowEvent& event);
    /// Whether F12 was pressed since the last call.
    bool TakeScreenshotRequest();
    /// Whether M (mute or unmute) was pressed since the last call.
    bool TakeMuteToggle();

private:
    void HandleKey(const engine::KeyInput& key);

    engine::InputQueue& input_;
    ControllerSteering controllers_;
    KeyboardSteering keys_;
    PauseSwitch pause_;
    bool screenshotAsked_ = false;
    bool muteToggled_ = false;
};
