#pragma once
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the object's mesh (a MeshFilter on the same object) with its materials. `additionalVertexStreams`,
/// when set and as long as the filter's mesh, overrides the streams it has (positions, colours, channel 2)
/// for this renderer alone; the filter's mesh still gives the normals and the triangles.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> additionalVertexStreams;

    static void Describe(TypeBuilder<MeshRenderer>& type);
};

}  // namespace engine
