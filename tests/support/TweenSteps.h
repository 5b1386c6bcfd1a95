#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "tests/support/Frame.h"

// What the tween tests share: a target to animate and a clock stepped in exact quarter-second frames.
namespace testsupport {

inline engine::Transform& NewTransform(const std::string& name = "target") {
    return *engine::GameObject::Create(name)->transform();
}

/// Steps whole frames until `seconds` of game time have passed since the engine started.
inline void AdvanceTo(engine::Engine& eng, double seconds) {
    while (eng.time().time + 1e-6 < seconds) eng.Step(kQuarterFrame);
}

}  // namespace testsupport
