#pragma once

namespace engine {

class TypeRegistry;

/// Registers Rigidbody and the colliders for loading from files (after the Behaviour base).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
