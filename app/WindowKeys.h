#pragma once
#include "engine/input/WindowEvent.h"

/// Typing from the window into the interface: text goes to the focused input field of the loaded
/// scenes, Backspace removes its last character, Return submits it. Other events and key releases are
/// ignored. Returns whether a focused field took the text or key press, so nothing else acts on it.
bool ForwardWindowText(const engine::WindowEvent& event);
