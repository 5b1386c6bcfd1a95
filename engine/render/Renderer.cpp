/*
 * Switches a renderer from shared materials to its own copies on demand and picks the material of
 * each sub-mesh.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace engine {

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    // The flag records the switch, so materials assigned to the list later are returned uncloned.
    if (!instanced_) {
        for (auto& m : sharedMaterials)
            if (m) m = m->Clone();
        instanced_ = true;
    }
    return sharedMaterials;
}

Material* Renderer::material() {
    const auto& list = materials();
    return list.empty() ? nullptr : list.front().get();
}

const Material* Renderer::SubMeshMaterial(int subMesh) const {
    if (sharedMaterials.empty()) return nullptr;
    // With 2 materials, sub-mesh 5 takes index 1 and -1 takes index 0.
    return sharedMaterials[std::min(static_cast<size_t>(std::max(subMesh, 0)), sharedMaterials.size() - 1)].get();
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Behaviour>().Field("sharedMaterials", &Renderer::sharedMaterials);
}

}  // namespace engine
