/*
 * Registers the override mesh by name, with Renderer as the base description.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("additionalVertexStreams", &MeshRenderer::additionalVertexStreams);
}

}  // namespace engine
