/*
 * Forwards destruction and scene survival requests to the current context's world, ignoring null.
 */
#include "engine/core/ObjectUtility.h"

#include "engine/core/TimeState.h"

namespace engine {

void Destroy(Object* target, float delay) {
    if (!target) return;
    World& world = EngineContext::Current().world();
    // The deadline is absolute: at time 10, a delay of 2 gives 12.
    if (delay > 0)
        world.DestroyDelayed(*target, EngineContext::Current().time().time + delay);
    else
        world.Destroy(*target);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) EngineContext::Current().world().DontDestroyOnLoad(*object);
}

}  // namespace engine
