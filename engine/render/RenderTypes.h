#pragma once

namespace engine {

class TypeRegistry;

/// Registers the render types files can name: the scene's render settings, the render pipeline settings,
/// materials, renderers, cameras, lights, particles and animators.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
