#pragma once
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// Pointer events from the window, the autopilot or a test, in screen pixels (origin bottom-left, y up,
/// within engine::Screen). They wait here and the event system delivers them, in the order given, at the
/// start of the next Engine::Step: after the frame's Start calls and before the fixed steps.
/// The mouse is pointer kMouse (-1); touches keep their finger ids.
class InputQueue {
public:
    static constexpr int kMouse = -1;

    void PointerDown(int id, Vector2 screenPixels) { Add({PointerInput::Kind::Down, id, screenPixels}); }
    void PointerMove(int id, Vector2 screenPixels) { Add({PointerInput::Kind::Move, id, screenPixels}); }
    void PointerUp(int id, Vector2 screenPixels) { Add({PointerInput::Kind::Up, id, screenPixels}); }
    void PointerScroll(int id, Vector2 screenPixels, Vector2 scrollDelta) {
        Add({PointerInput::Kind::Scroll, id, screenPixels, scrollDelta});
    }
    void Add(const PointerInput& event) { pending_.push_back(event); }

    /// Hands over every waiting event and empties the queue; the list stays valid until the next call.
    const std::vector<PointerInput>& TakeAll();

private:
    std::vector<PointerInput> pending_;
    std::vector<PointerInput> taken_;
};

}  // namespace engine
