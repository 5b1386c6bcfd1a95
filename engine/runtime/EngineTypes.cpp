/*
 * Calls the layers' registration functions in turn on the given registry, keeping no state of its
 * own; the Engine constructor runs it before modules add types that may derive from these.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/joystick/JoystickTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/InterfaceTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterAssetTypes(registry);  // first: Behaviour, the base of the others
    RegisterAudioTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterInterfaceTypes(registry);
    RegisterJoystickTypes(registry);
}

}  // namespace engine
