/*
 * Passes each setting to the running tween system, which ignores stale handles, and returns the
 * same handle either way, so a chain carries on even when no system runs.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

const Tween& Tween::SetEase(Ease ease) const {
    if (TweenSystem* system = TweenSystem::Find()) system->SetEase(*this, ease);
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (TweenSystem* system = TweenSystem::Find()) system->SetDelay(*this, seconds);
    return *this;
}

const Tween& Tween::SetLoops(int32_t loops, LoopType type) const {
    if (TweenSystem* system = TweenSystem::Find()) system->SetLoops(*this, loops, type);
    return *this;
}

}  // namespace engine
