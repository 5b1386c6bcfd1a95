#include "engine/input/InputQueue.h"

#include <utility>

namespace engine {

void InputQueue::PointerScroll(int id, Vector2 screenPixels, Vector2 scrollDelta) {
    pending_.push_back({PointerInput::Kind::Scroll, id, screenPixels, scrollDelta});
}

std::vector<PointerInput> InputQueue::TakeAll() { return std::exchange(pending_, {}); }

void InputQueue::Push(PointerInput::Kind kind, int id, Vector2 position) {
    pending_.push_back({kind, id, position, Vector2{0, 0}});
}

}  // namespace engine
