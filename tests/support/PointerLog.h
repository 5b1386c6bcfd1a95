#pragma once
#include <string>
#include <vector>

namespace engine {
class InputQueue;
}

namespace testsupport {

/// Takes the pointer events queued so far, each as "down 1000 270,288" (kind, pointer id, whole pixels).
std::vector<std::string> TakePointerLog(engine::InputQueue& queue);

}  // namespace testsupport
