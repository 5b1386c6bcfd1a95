/*
 * Keeps recoloured meshes in a map from source to colour key, next to the source's vertex lists.
 * Both kinds of lookup go through Entry, which makes a mesh on the first request; FindOrMakeFilled
 * then also compares revisions to decide whether the colours must be written again.
 */
#include "game/presentation/meshutility/RecolorCache.h"

namespace Quarrow::Runtime::MeshUtility {

std::shared_ptr<const SubMeshVertices> RecolorCache::VerticesOf(const std::shared_ptr<engine::Mesh>& source) {
    // A reference into the map, so the assignment below stores the lists for later callers.
    std::shared_ptr<const SubMeshVertices>& vertices = sources_[source].vertices;
    if (!vertices) vertices = std::make_shared<const SubMeshVertices>(MeshColoring::VerticesPerSubMesh(*source, false));
    return vertices;
}

RecolorCache::Recolored& RecolorCache::Entry(const std::shared_ptr<engine::Mesh>& source, const std::string& key, const Make& make,
                                             bool* made) {
    auto& byKey = sources_[source].byKey;
    auto it = byKey.find(key);
    const bool missing = it == byKey.end();
    // The empty revision matches no real one, so a new mesh is filled at its first
    // FindOrMakeFilled.
    if (missing) it = byKey.emplace(key, Recolored{make(), std::nullopt}).first;
    if (made) *made = missing;
    return it->second;
}

std::shared_ptr<engine::Mesh> RecolorCache::FindOrMake(const std::shared_ptr<engine::Mesh>& source, const std::string& key,
                                                       const Make& make, bool* made) {
    return Entry(source, key, make, made).mesh;
}

std::shared_ptr<engine::Mesh> RecolorCache::FindOrMakeFilled(const std::shared_ptr<engine::Mesh>& source, const std::string& key,
                                                             const Make& make, const Fill& fill) {
    Recolored& entry = Entry(source, key, make, nullptr);
    if (entry.mesh->revision() != entry.filledRevision) {
        fill(*entry.mesh);
        entry.mesh->UploadMeshData();
        // Read after the upload: an earlier value would not match next time and would force
        // another fill.
        entry.filledRevision = entry.mesh->revision();
    }
    return entry.mesh;
}

size_t RecolorCache::CountFor(const std::shared_ptr<engine::Mesh>& source) const {
    // Uses find, so that counting adds no entry for an unknown source.
    const auto it = sources_.find(source);
    return it == sources_.end() ? 0 : it->second.byKey.size();
}

}  // namespace Quarrow::Runtime::MeshUtility
