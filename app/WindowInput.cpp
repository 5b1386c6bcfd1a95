#include "app/WindowInput.h"

#include <utility>

#include "app/WindowKeys.h"
#include "engine/input/InputQueue.h"

void WindowInput::Handle(const engine::WindowEvent& event) {
    if (const auto* pointer = std::get_if<engine::PointerInput>(&event)) return input_.Add(*pointer);
    if (const auto* stick = std::get_if<engine::ControllerInput>(&event)) return controllers_.Apply(*stick);
    if (const auto* key = std::get_if<engine::KeyInput>(&event); key && key->key == engine::KeyCode::F12 && !key->repeat)
        screenshotAsked_ = true;
    ForwardWindowText(event);
}

bool WindowInput::TakeScreenshotRequest() { return std::exchange(screenshotAsked_, false); }
