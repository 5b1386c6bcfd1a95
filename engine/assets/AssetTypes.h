#pragma once

namespace engine {

class TypeRegistry;

/// Registers the core and asset types files can name: Behaviour (the base of every behaviour type) and
/// the events bound in files.
void RegisterAssetTypes(TypeRegistry& registry);

}  // namespace engine
