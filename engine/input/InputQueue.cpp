#include "engine/input/InputQueue.h"

#include <utility>

namespace engine {

std::vector<PointerInput> InputQueue::TakeAll() { return std::exchange(pending_, {}); }

}  // namespace engine
