#pragma once
#include "engine/input/WindowEvent.h"

/// Typing from the window into the interface: text goes to the focused input field of the loaded
/// scenes, Backspace removes its last character, Return submits it. Other events are ignored.
void ForwardWindowText(const engine::WindowEvent& event);
