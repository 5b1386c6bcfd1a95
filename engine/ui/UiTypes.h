#pragma once

namespace engine {

class TypeRegistry;

/// Registers the interface input types that files can name: the canvas renderer and the joystick.
void RegisterInterfaceInputTypes(TypeRegistry& registry);

}  // namespace engine
