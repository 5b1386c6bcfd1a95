#pragma once

union SDL_Event;

/// Typing from the window into the interface: text goes to the focused input field of the loaded
/// scenes, Backspace removes its last character, Return submits it. Other events are ignored.
void ForwardWindowText(const SDL_Event& event);
