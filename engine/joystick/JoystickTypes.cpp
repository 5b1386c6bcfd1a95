/*
 * Binds the Joystick class to its component name in the given registry.
 */
#include "engine/joystick/JoystickTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/joystick/Joystick.h"

namespace engine {

void RegisterJoystickTypes(TypeRegistry& r) { r.Component<Joystick>("Joystick"); }

}  // namespace engine
