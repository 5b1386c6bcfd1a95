/*
 * Builds a separate mesh with positions and colours and gives it to a static renderer as
 * additional vertex streams, leaving the filter's own mesh in place. Awake does all the work: it
 * settles the colour list, gets the vertex lists and the stream mesh from the static cache, then
 * attaches the result. Later edits through the index operator change only the list, as nothing
 * here writes them to the mesh.
 */
#include "game/presentation/meshutility/VertexStreamsRecolorable.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "game/presentation/meshutility/MeshColoring.h"

namespace Quarrow::Runtime::MeshUtility {

RecolorCache VertexStreamsRecolorable::cachedRecolors;

void VertexStreamsRecolorable::Awake() {
    if (!filter || !filter->sharedMesh) return;
    const std::shared_ptr<engine::Mesh> source = filter->sharedMesh;
    // Defaults are filled in before the key is made, so an instance with no list gets the same key
    // as one that lists those defaults.
    if (colors.empty()) colors.assign(static_cast<size_t>(source->subMeshCount()), Colors{});
    subMeshVerticies = cachedRecolors.VerticesOf(source);
    colorKey = MeshColoring::Key(colors);
    vertexStreamsMesh = cachedRecolors.FindOrMakeFilled(source, colorKey, [&] { return NewStreamMesh(*source); },
                                                        [this](engine::Mesh& mesh) { MeshColoring::Write(mesh, *subMeshVerticies, colors); });
    // The renderer is optional: without one the stream mesh is still made and kept in
    // vertexStreamsMesh.
    if (renderer) renderer->additionalVertexStreams = vertexStreamsMesh;
}

// Only positions are copied here; the colours come from the fill step passed to the cache in
// Awake.
std::shared_ptr<engine::Mesh> VertexStreamsRecolorable::NewStreamMesh(const engine::Mesh& source) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(source.name() + " " + std::to_string(GetInstanceID()));
    mesh->SetVertices(source.vertices());
    return mesh;
}

VertexStreamsRecolorable::Colors& VertexStreamsRecolorable::operator[](int index) {
    // The bound is the list's length, not SubMeshCount: with 1 entry and 3 sub-meshes, index 1
    // gets the scratch entry.
    if (index >= 0 && static_cast<size_t>(index) < colors.size()) return colors[static_cast<size_t>(index)];
    engine::Log::Warning("VertexStreamsRecolorable on \"{}\": no colour entry {} of {}", name(), index, colors.size());
    scratch_ = Colors{};
    return scratch_;
}

int VertexStreamsRecolorable::SubMeshCount() const {
    return filter && filter->sharedMesh ? filter->sharedMesh->subMeshCount() : 0;
}

SubMeshVertices VertexStreamsRecolorable::OneVertexArrPerSubmesh(const engine::Mesh& m, bool sort) {
    return MeshColoring::VerticesPerSubMesh(m, sort);
}

void VertexStreamsRecolorable::Colors::Describe(engine::TypeBuilder<Colors>& type) {
    type.Field("name", &Colors::name).Field("baseColor", &Colors::baseColor).Field("specularColor", &Colors::specularColor);
}

void VertexStreamsRecolorable::Describe(engine::TypeBuilder<VertexStreamsRecolorable>& type) {
    type.Base<engine::Behaviour>()
        .Field("filter", &VertexStreamsRecolorable::filter)
        .Field("renderer", &VertexStreamsRecolorable::renderer)
        .Field("vertexColorMaterial", &VertexStreamsRecolorable::vertexColorMaterial)
        .Field("colors", &VertexStreamsRecolorable::colors);
}

}  // namespace Quarrow::Runtime::MeshUtility
