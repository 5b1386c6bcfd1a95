#pragma once

namespace engine {

class TypeRegistry;

/// Registers every engine component and record type that files can name: each layer's list, bases first.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
