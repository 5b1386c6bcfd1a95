#pragma once

namespace engine {

class TypeRegistry;

/// Registers the on-screen joystick base for files (after the interface types it refers to).
void RegisterJoystickTypes(TypeRegistry& registry);

}  // namespace engine
