/*
 * Looks the tween system up anew on every call, so a handle kept after the engine is gone reads as
 * inactive and does nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

bool TweenHandle::IsActive() const {
    const TweenSystem* system = TweenSystem::Find();
    return system && system->IsActive(*this);
}

void TweenHandle::Complete() const {
    if (TweenSystem* system = TweenSystem::Find()) system->Complete(*this);
}

void TweenHandle::Kill() const {
    if (TweenSystem* system = TweenSystem::Find()) system->Kill(*this);
}

}  // namespace engine
