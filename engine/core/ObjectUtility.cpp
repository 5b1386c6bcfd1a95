#include "engine/core/ObjectUtility.h"

namespace engine {

void Destroy(Object* target, float delay) {
    if (!target) return;
    World& world = Engine::Current().world();
    if (delay > 0)
        world.DestroyDelayed(*target, Engine::Current().time().time + delay);
    else
        world.Destroy(*target);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().world().DontDestroyOnLoad(*object);
}

}  // namespace engine
