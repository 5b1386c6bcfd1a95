#pragma once

union SDL_Event;

namespace engine {
class InputQueue;
class Window;
}  // namespace engine

/// Window events as pointer input in screen pixels (origin bottom-left): the mouse while a button is
/// held is pointer -1, touches keep their finger ids. Other events are ignored.
void ForwardWindowPointer(const SDL_Event& event, const engine::Window& window, engine::InputQueue& input);
