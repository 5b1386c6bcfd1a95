#pragma once
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a skinned body in its bind pose: the mesh's vertices as modelled, with the object's transform.
/// Files name a model file or a primitive; a new renderer holds the capsule.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer();

    std::shared_ptr<Mesh> sharedMesh;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);
};

}  // namespace engine
