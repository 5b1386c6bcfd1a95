#pragma once
#include <functional>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

/// A routine that runs `action` at once and then every `seconds` of game time (counted from each run),
/// until stopped or until its owner dies. The scheduler runs it as a timed call: no coroutine frame.
inline Routine RepeatEvery(float seconds, std::function<void()> action) {
    return Routine::Repeating(seconds, std::move(action));
}

}  // namespace engine
