#pragma once
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// What the pointers did in the current frame, for game code that asks each frame instead of handling
/// interface events. The primary pointer is the mouse, or the first finger: a touch that goes down while
/// no other finger is down. A press held over several frames went down in its first frame only.
class PointerPoll {
public:
    /// The running engine's poll.
    static PointerPoll& current();

    /// Takes the frame's pointer events; the engine calls it at the start of each Step, before the
    /// event system sees them.
    void BeginFrame(const std::vector<PointerInput>& inputs);

    /// The primary pointer went down in this frame.
    bool primaryWentDown() const { return primaryWentDown_; }
    /// Where it went down, in screen pixels (origin bottom-left); the first press when it went down twice.
    Vector2 primaryDownPosition() const { return primaryDownPosition_; }

private:
    void Down(const PointerInput& input);
    void Up(const PointerInput& input);

    std::vector<int> fingersDown_;
    bool primaryWentDown_ = false;
    Vector2 primaryDownPosition_{0, 0};
};

}  // namespace engine
