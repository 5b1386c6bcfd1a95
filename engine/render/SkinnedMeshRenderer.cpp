#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &SkinnedMeshRenderer::mesh);
}

}  // namespace engine
