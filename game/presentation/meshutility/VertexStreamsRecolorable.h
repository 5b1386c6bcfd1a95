#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/meshutility/MeshColoring.h"
#include "game/presentation/meshutility/RecolorCache.h"

namespace Quarrow::Runtime::MeshUtility {

/// Gives a static model its own colours per sub-mesh without a material of its own: at creation it hands
/// the renderer a stream mesh (the filter's mesh's positions, a base colour per vertex, a specular colour in
/// channel 2) that overrides those streams. Every instance with the same source mesh and colours shares one
/// stream mesh from the cache. An empty colour list counts as missing and becomes one default entry per
/// sub-mesh; with fewer entries than sub-meshes the last colour repeats.
class VertexStreamsRecolorable : public engine::Behaviour {
public:
    struct Colors {
        std::string name;
        engine::Color baseColor = MeshColoring::DefaultBase();
        engine::Color specularColor = MeshColoring::DefaultSpecular();

        static void Describe(engine::TypeBuilder<Colors>& type);
    };

    static RecolorCache cachedRecolors;
    static constexpr const char* baseColorName = "_BaseColor";
    static constexpr const char* specularColorName = "_SpecColor";

    engine::Ref<engine::MeshFilter> filter;
    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> vertexColorMaterial;
    std::vector<Colors> colors;
    std::shared_ptr<const SubMeshVertices> subMeshVerticies;  // of the source, shared through the cache
    std::shared_ptr<engine::Mesh> vertexStreamsMesh;
    std::string colorKey;

    void Awake() override;

    /// The colour entry of a sub-mesh, to change in place. An index outside the list warns once and hands
    /// out a scratch entry, so nothing changes.
    Colors& operator[](int index);
    int SubMeshCount() const;
    static SubMeshVertices OneVertexArrPerSubmesh(const engine::Mesh& m, bool sort);

    static void Describe(engine::TypeBuilder<VertexStreamsRecolorable>& type);

private:
    std::shared_ptr<engine::Mesh> NewStreamMesh(const engine::Mesh& source) const;

    Colors scratch_;
};

}  // namespace Quarrow::Runtime::MeshUtility
