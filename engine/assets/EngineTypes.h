#pragma once

namespace engine {

class TypeRegistry;

/// Registers every engine component and record type that files can name.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
