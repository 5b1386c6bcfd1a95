#pragma once

namespace engine {
class TypeRegistry;
}

/// Registers the steering joystick and the touch input hub's component types.
void RegisterInputTypes(engine::TypeRegistry& registry);
