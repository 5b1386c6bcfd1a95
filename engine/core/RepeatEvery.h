#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace engine {

/// A routine that runs `action` at once and then every `seconds` of game time, until stopped or until
/// its owner dies.
inline Routine RepeatEvery(float seconds, std::function<void()> action) {
    for (;;) {
        action();
        co_await WaitForSeconds{seconds};
    }
}

}  // namespace engine
