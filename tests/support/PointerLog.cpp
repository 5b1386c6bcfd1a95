/*
 * Drains an input queue into readable text lines that tests can compare.
 */
#include "tests/support/PointerLog.h"

#include "engine/input/InputQueue.h"

namespace testsupport {

std::vector<std::string> TakePointerLog(engine::InputQueue& queue) {
    std::vector<std::string> out;
    // Indexed by the numeric value of the event kind, so the order must match that enum.
    // Coordinates are truncated: 270.9 prints as 270.
    const char* kinds[] = {"down", "move", "up", "scroll"};
    for (const engine::PointerInput& p : queue.TakeAll())
        out.push_back(std::string(kinds[static_cast<int>(p.kind)]) + " " + std::to_string(p.id) + " " +
                      std::to_string(static_cast<int>(p.position.x)) + "," + std::to_string(static_cast<int>(p.position.y)));
    return out;
}

}  // namespace testsupport
