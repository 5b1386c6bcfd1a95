/*
 * Gives a skinned renderer a coloured copy of originMesh and repaints it while running. Awake fits
 * the colour list to the sub-meshes, takes the vertex lists and the copy from the static cache,
 * and sets instantiated_ last; until then both RuntimeRecolor methods do nothing. A base colour
 * change moves the instance to the mesh for its new key, while a specular change writes into the
 * mesh it already shows. MeshColoring writes the colours, and RecolorCache lets instances share
 * the results.
 */
#include "game/presentation/meshutility/SkinnedMeshRecolorable.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "game/presentation/meshutility/MeshColoring.h"

namespace Quarrow::Runtime::MeshUtility {

RecolorCache SkinnedMeshRecolorable::cachedRecolors;

void SkinnedMeshRecolorable::Awake() {
    if (!renderer) return;
    if (!originMesh) return engine::Log::Warning("No mesh selected");
    colorKey = MeshColoring::Key(colors);  // from the list as set, before it is fitted
    // The default entries are counted from the mesh the renderer holds, not from originMesh, so
    // the fit below still has to run: with 1 sub-mesh there and 3 in originMesh, one default entry
    // becomes three.
    if (colors.empty()) {
        const int count = renderer->sharedMesh ? renderer->sharedMesh->subMeshCount() : 0;
        colors.assign(static_cast<size_t>(count), Colors{});
    }
    FitColorsTo(originMesh->subMeshCount());
    // Must come before the cache call below, whose fill step dereferences these vertex lists.
    subMeshVerticies = cachedRecolors.VerticesOf(originMesh);
    colorMesh = cachedRecolors.FindOrMakeFilled(originMesh, colorKey, [this] { return NamedCopy(); },
                                                [this](engine::Mesh& mesh) { MeshColoring::Write(mesh, *subMeshVerticies, colors); });
    renderer->sharedMesh = colorMesh;
    instantiated_ = true;
}

// The name carries the id of the instance that caused the copy, even when others share it later.
std::shared_ptr<engine::Mesh> SkinnedMeshRecolorable::NamedCopy() const {
    std::shared_ptr<engine::Mesh> copy = originMesh->Copy();
    copy->SetName(originMesh->name() + " " + std::to_string(GetInstanceID()));
    return copy;
}

// Longer lists are cut; shorter ones repeat their last entry (the default entry when there is none).
void SkinnedMeshRecolorable::FitColorsTo(int subMeshCount) {
    const auto n = static_cast<size_t>(subMeshCount);
    if (colors.size() > n) return colors.resize(n);
    if (colors.size() == n) return;
    std::vector<Colors> fitted(n);
    // Each gap takes the entry before it, already fitted: entries A, B for 4 sub-meshes become A,
    // B, B, B.
    for (size_t j = 0; j < n; ++j) fitted[j] = j < colors.size() ? colors[j] : j == 0 ? Colors{} : fitted[j - 1];
    colors = std::move(fitted);
}

SkinnedMeshRecolorable::Colors& SkinnedMeshRecolorable::operator[](int index) {
    if (index >= 0 && static_cast<size_t>(index) < colors.size()) return colors[static_cast<size_t>(index)];
    engine::Log::Warning("SkinnedMeshRecolorable on \"{}\": no colour entry {} of {}", name(), index, colors.size());
    // Reset on each miss, so a write to an earlier scratch entry does not show up in the next one.
    scratch_ = Colors{};
    return scratch_;
}

// An instance that is not set up is refused silently; only a bad index is logged, with the name of
// the calling operation.
bool SkinnedMeshRecolorable::CanRecolor(int index, const char* operation) const {
    if (!renderer || !instantiated_) return false;
    if (index >= 0 && static_cast<size_t>(index) < colors.size()) return true;
    engine::Log::Warning("SkinnedMeshRecolorable on \"{}\": {} of colour entry {} of {}", name(), operation, index, colors.size());
    return false;
}

void SkinnedMeshRecolorable::RuntimeRecolorBase(int index, const engine::Color& color) {
    if (!CanRecolor(index, "RuntimeRecolorBase")) return;
    colors[static_cast<size_t>(index)].baseColor = color;
    // The key has to follow the changed entry before the lookup, or the old mesh would be found
    // again.
    colorKey = MeshColoring::Key(colors);
    bool made = false;
    colorMesh = cachedRecolors.FindOrMake(originMesh, colorKey, [this] { return NamedCopy(); }, &made);
    MeshColoring::WriteBases(*colorMesh, *subMeshVerticies, colors);
    // A new copy carries the source's channel 2, not this instance's specular colours.
    if (made) MeshColoring::WriteSpeculars(*colorMesh, *subMeshVerticies, colors);
    colorMesh->UploadMeshData();
    renderer->sharedMesh = colorMesh;
}

void SkinnedMeshRecolorable::RuntimeRecolorSpecular(int index, const engine::Color& color) {
    if (!CanRecolor(index, "RuntimeRecolorSpecular")) return;
    colors[static_cast<size_t>(index)].specularColor = color;
    // The mesh stays the same one, so colorKey and the renderer's reference are left as they are.
    MeshColoring::WriteSpeculars(*colorMesh, *subMeshVerticies, colors);
    colorMesh->UploadMeshData();
}

SubMeshVertices SkinnedMeshRecolorable::OneVertexArrPerSubmesh(const engine::Mesh& m, bool sort) {
    return MeshColoring::VerticesPerSubMesh(m, sort);
}

void SkinnedMeshRecolorable::Colors::Describe(engine::TypeBuilder<Colors>& type) {
    type.Field("baseColor", &Colors::baseColor).Field("specularColor", &Colors::specularColor);
}

void SkinnedMeshRecolorable::Describe(engine::TypeBuilder<SkinnedMeshRecolorable>& type) {
    type.Base<engine::Behaviour>()
        .Field("renderer", &SkinnedMeshRecolorable::renderer)
        .Field("colors", &SkinnedMeshRecolorable::colors)
        .Field("originMesh", &SkinnedMeshRecolorable::originMesh);
}

}  // namespace Quarrow::Runtime::MeshUtility
