#pragma once
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

/// Base of everything drawn with materials. `sharedMaterials` are the loaded assets; the first access to
/// `materials()` replaces them on this renderer by copies of its own, so per-instance colour changes do
/// not touch other objects that share the assets. Sub-mesh i of the drawn mesh takes material i, or the
/// last one where the list is shorter.
class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    const std::vector<std::shared_ptr<Material>>& materials();
    /// The first of materials(), or nullptr when the renderer has none.
    Material* material();
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }
    bool hasInstancedMaterials() const { return instanced_; }
    /// The material that draws a sub-mesh, as the list stands (nullptr when there is none).
    const Material* SubMeshMaterial(int subMesh) const;

    static void Describe(TypeBuilder<Renderer>& type);

private:
    bool instanced_ = false;

protected:
    void Enlist() override { EnlistAs<Renderer>(); }
    void Delist() override { DelistAs<Renderer>(); }
};

}  // namespace engine
