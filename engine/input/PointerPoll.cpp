/*
 * Boils a frame's pointer events down to one question, whether and where the primary pointer went
 * down, while tracking held fingers across frames.
 */
#include "engine/input/PointerPoll.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/input/InputQueue.h"

namespace engine {

PointerPoll& PointerPoll::current() { return EngineContext::Current().Get<PointerPoll>(); }

void PointerPoll::BeginFrame(const std::vector<PointerInput>& inputs) {
    primaryWentDown_ = false;
    for (const PointerInput& input : inputs) {
        if (input.kind == PointerInput::Kind::Down) Down(input);
        if (input.kind == PointerInput::Kind::Up) Up(input);
    }
}

void PointerPoll::Down(const PointerInput& input) {
    const bool mouse = input.id == InputQueue::kMouse;
    // Decided before the finger is added below; otherwise the list would not be empty and no touch
    // could be primary.
    const bool primary = mouse || fingersDown_.empty();
    if (!mouse && std::find(fingersDown_.begin(), fingersDown_.end(), input.id) == fingersDown_.end())
        fingersDown_.push_back(input.id);
    if (!primary || primaryWentDown_) return;
    primaryWentDown_ = true;
    primaryDownPosition_ = input.position;
}

// Erasing an id that is not listed, such as the mouse's, does nothing.
void PointerPoll::Up(const PointerInput& input) { std::erase(fingersDown_, input.id); }

}  // namespace engine
