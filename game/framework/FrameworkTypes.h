#pragma once

namespace engine {
class TypeRegistry;
}

/// The level framework and persistence types that asset files and stored records name.
void RegisterFrameworkTypes(engine::TypeRegistry& registry);
/// Puts the framework's process-wide statics back to how a fresh process finds them.
void ResetFrameworkStatics();
