#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the object's mesh (a MeshFilter on the same object) with its materials.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);
};

}  // namespace engine
