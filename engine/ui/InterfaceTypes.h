#pragma once

namespace engine {

class TypeRegistry;

/// Registers the interface types files can name: rectangles, canvases, graphics, text and the controls.
void RegisterInterfaceTypes(TypeRegistry& registry);

}  // namespace engine
