#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/presentation/meshutility/MeshColoring.h"
#include "game/presentation/meshutility/RecolorCache.h"

namespace Quarrow::Runtime::MeshUtility {

/// Gives a skinned model its own colours per sub-mesh: at creation it hands the renderer a full copy of
/// `originMesh` with a base colour per vertex and a specular colour in channel 2, shared through the cache
/// by every instance with the same source and colours (an instance that finds the copy made and unchanged
/// since leaves it as it is). Sub-mesh colours can change while running.
class SkinnedMeshRecolorable : public engine::Behaviour {
public:
    struct Colors {
        engine::Color baseColor = MeshColoring::DefaultBase();
        engine::Color specularColor = MeshColoring::DefaultSpecular();

        static void Describe(engine::TypeBuilder<Colors>& type);
    };

    static RecolorCache cachedRecolors;

    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    std::vector<Colors> colors;
    std::shared_ptr<const SubMeshVertices> subMeshVerticies;  // of the source, shared through the cache
    std::shared_ptr<engine::Mesh> originMesh;
    std::shared_ptr<engine::Mesh> colorMesh;
    std::string colorKey;

    bool Instantiated() const { return instantiated_; }

    void Awake() override;

    /// The colour entry of a sub-mesh, to change in place. An index outside the list warns once and hands
    /// out a scratch entry, so nothing changes.
    Colors& operator[](int index);
    int SubMeshCount() const { return colorMesh ? colorMesh->subMeshCount() : 0; }
    static SubMeshVertices OneVertexArrPerSubmesh(const engine::Mesh& m, bool sort);

    /// Gives one sub-mesh a new base colour: the mesh for the new colours (cached, or a new copy that gets
    /// every colour) is shown from then on. Does nothing before set-up has finished; an index outside the
    /// list warns and changes nothing.
    void RuntimeRecolorBase(int index, const engine::Color& color);
    /// Gives one sub-mesh a new specular colour in the mesh shown, in place: every instance that shares the
    /// mesh shows it too. Same guards as RuntimeRecolorBase.
    void RuntimeRecolorSpecular(int index, const engine::Color& color);

    static void Describe(engine::TypeBuilder<SkinnedMeshRecolorable>& type);

private:
    std::shared_ptr<engine::Mesh> NamedCopy() const;
    void FitColorsTo(int subMeshCount);
    bool CanRecolor(int index, const char* operation) const;

    bool instantiated_ = false;
    Colors scratch_;
};

}  // namespace Quarrow::Runtime::MeshUtility
