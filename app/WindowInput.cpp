/*
 * Sorts each window event to one taker: pointers, controllers and focus loss leave at once, then a
 * focused field may take typing, and what remains goes to steering before the P and M shortcuts.
 * Screenshot and mute requests are just flagged here, for the run's loop to collect between
 * frames.
 */
#include "app/WindowInput.h"

#include <utility>

#include "app/WindowKeys.h"
#include "engine/input/InputQueue.h"
#include "engine/runtime/Engine.h"

WindowInput::WindowInput(engine::Engine& engine, bool pausable)
    : input_(engine.Input()), controllers_(input_), keys_(input_), pause_(engine, pausable) {}

void WindowInput::Handle(const engine::WindowEvent& event) {
    if (const auto* pointer = std::get_if<engine::PointerInput>(&event)) return input_.Add(*pointer);
    if (const auto* stick = std::get_if<engine::ControllerInput>(&event)) return controllers_.Apply(*stick);
    // Sets the pause and does not toggle it, so losing the focus while paused keeps the pause; P
    // resumes.
    if (std::holds_alternative<engine::FocusLost>(event)) return pause_.Set(true);
    const auto* key = std::get_if<engine::KeyInput>(&event);
    // Tested before the text forwarding, so F12 works while a field has the focus.
    if (key && key->key == engine::KeyCode::F12 && !key->repeat && !key->released) screenshotAsked_ = true;
    // A focused field takes presses only: releases still reach the steering, so that no key stays held.
    if (ForwardWindowText(event)) return;
    if (key) HandleKey(*key);
}

void WindowInput::HandleKey(const engine::KeyInput& key) {
    if (keys_.Apply(key)) return;
    // Holding P or M down must not switch again with each repeat.
    if (key.repeat || key.released) return;
    if (key.key == engine::KeyCode::P) pause_.Toggle();
    // Flips the request, so two presses before it is collected cancel out.
    if (key.key == engine::KeyCode::M) muteToggled_ = !muteToggled_;
}

bool WindowInput::TakeScreenshotRequest() { return std::exchange(screenshotAsked_, false); }

bool WindowInput::TakeMuteToggle() { return std::exchange(muteToggled_, false); }
