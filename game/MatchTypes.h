#pragma once

namespace engine {
class TypeRegistry;
}

/// The raft, combat and camera types of the match that asset files can name.
void RegisterMatchTypes(engine::TypeRegistry& registry);
