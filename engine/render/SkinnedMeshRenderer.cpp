/*
 * Starts a new renderer on the shared capsule primitive and describes sharedMesh after the fields
 * of Renderer.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer() : sharedMesh(PrimitiveMeshes::Find("Capsule")) {}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>().Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
}

}  // namespace engine
