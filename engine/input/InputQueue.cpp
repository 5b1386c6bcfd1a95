#include "engine/input/InputQueue.h"

namespace engine {

const std::vector<PointerInput>& InputQueue::TakeAll() {
    // The two buffers trade places, so a frame's events cost no allocation once both have grown.
    taken_.swap(pending_);
    pending_.clear();
    return taken_;
}

}  // namespace engine
