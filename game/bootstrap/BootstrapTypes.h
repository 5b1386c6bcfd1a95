#pragma once

namespace engine {
class TypeRegistry;
}

/// The bootstrap and match types that asset files can name.
void RegisterBootstrapTypes(engine::TypeRegistry& registry);
