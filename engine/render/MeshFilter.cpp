/*
 * Starts a new filter on the shared primitive cube and registers the mesh field by name.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {

MeshFilter::MeshFilter() : sharedMesh(PrimitiveMeshes::Find("Cube")) {}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) { type.Field("sharedMesh", &MeshFilter::sharedMesh); }

}  // namespace engine
