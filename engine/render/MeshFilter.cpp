#include "engine/render/MeshFilter.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("mesh", &MeshFilter::mesh).Field("vertexColor", &MeshFilter::vertexColor);
}

}  // namespace engine
