/*
 * Converts SDL's mouse and touch events into the input queue's pointer events. Mouse positions
 * come in window points and touches as fractions of the window, both from the top left, so each
 * has its own conversion to drawable pixels counted from the bottom left.
 */
#include "app/WindowPointers.h"

#include <SDL.h>

#include "engine/input/InputQueue.h"
#include "engine/math/MathTypes.h"
#include "engine/platform/Window.h"

void ForwardWindowPointer(const SDL_Event& e, const engine::Window& window, engine::InputQueue& input) {
    const float w = static_cast<float>(window.drawableWidth()), h = static_cast<float>(window.drawableHeight());
    // With a window of 540 by 960 points and a drawable of 1080 by 1920 pixels, the mouse at (270,
    // 240) becomes (540, 1440).
    const auto mouse = [&](int x, int y) {
        return engine::Vector2(static_cast<float>(x) * w / static_cast<float>(window.pointWidth()),
                               h - static_cast<float>(y) * h / static_cast<float>(window.pointHeight()));
    };
    // In the same window a touch at (0.5, 0.25) also becomes (540, 1440).
    const auto finger = [&](float x, float y) { return engine::Vector2(x * w, h - y * h); };
    // Has a meaning for finger events alone; the mouse cases do not use it.
    const int fingerId = static_cast<int>(e.tfinger.fingerId);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can report a touch a second time as a mouse event marked SDL_TOUCH_MOUSEID;
            // skipping those keeps one touch from becoming two pointers.
            if (e.button.which != SDL_TOUCH_MOUSEID) input.PointerDown(engine::InputQueue::kMouse, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID) input.PointerUp(engine::InputQueue::kMouse, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // The state holds the buttons that are down, so hovering without one sends nothing.
            if (e.motion.which != SDL_TOUCH_MOUSEID && e.motion.state != 0)
                input.PointerMove(engine::InputQueue::kMouse, mouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: input.PointerDown(fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: input.PointerUp(fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: input.PointerMove(fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
        default: break;
    }
}

