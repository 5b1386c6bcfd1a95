#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// What the event system knows about one pointer (the mouse or a finger), passed to every handler.
/// Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // movement since the previous event of this pointer
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    InputButton button = InputButton::Left;
    bool dragging = false;          // moved the drag threshold or more since the press
    bool eligibleForClick = false;  // pressed and not dragged yet
    Ref<GameObject> pointerCurrentRaycast;  // topmost graphic under the pointer
    Ref<GameObject> pointerEnter;           // object the pointer is over, as last entered
    Ref<GameObject> pointerPress;           // handler of the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress;        // graphic hit by the press
    Ref<GameObject> pointerDrag;            // drag handler found at the press
    std::vector<Ref<GameObject>> hovered;   // pointerEnter and its ancestors
};

}  // namespace engine
