#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws an animated body. Our bodies are built from primitives: `mesh` names the primitive of the body,
/// and the limbs are child objects with their own renderers.
class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh = "Capsule";

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);
};

}  // namespace engine
