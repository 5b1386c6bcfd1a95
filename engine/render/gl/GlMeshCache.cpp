/*
 * Keeps device copies of meshes and the vertex arrays that draw them in step with the meshes'
 * revisions. Bind uploads the mesh and its overriding streams if they changed, then refreshes and
 * binds the layout of that pair. DropDead uses the life tokens to free what belongs to destroyed
 * meshes, so it must run when no Bound is still in use.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>

namespace engine {

GlMeshCache::GlMeshCache() { glGenVertexArrays(1, &uploadArray_); }

GlMeshCache::~GlMeshCache() {
    for (auto& [key, layout] : layouts_) glDeleteVertexArrays(1, &layout.vertexArray);
    meshes_.clear();
    glDeleteVertexArrays(1, &uploadArray_);
}

const GlMesh& GlMeshCache::Upload(const Mesh& mesh) {
    Uploaded& entry = meshes_[mesh.GetInstanceID()];
    // A new entry has no mesh yet, so the pointer is tested before the revision, whose starting 0
    // could match.
    if (entry.mesh && entry.revision == mesh.revision()) return *entry.mesh;
    glBindVertexArray(uploadArray_);
    if (entry.mesh)
        entry.mesh->Upload(mesh);
    else
        entry.mesh = std::make_unique<GlMesh>(mesh);
    entry.life = mesh.LifeToken();
    entry.revision = mesh.revision();
    return *entry.mesh;
}

// A layout is set again when either mesh was uploaded since: its streams may have come or gone.
const GlMeshCache::Layout& GlMeshCache::LayoutOf(const Mesh& mesh, const GlMesh& drawn, const Mesh* streams,
                                                 const GlMesh* overriding) {
    // Id 0 stands for no overriding streams, so the plain mesh has a layout of its own.
    Layout& layout = layouts_[{mesh.GetInstanceID(), streams ? streams->GetInstanceID() : 0}];
    const uint64_t streamsRevision = streams ? streams->revision() : 0;
    if (layout.vertexArray && layout.meshRevision == mesh.revision() && layout.streamsRevision == streamsRevision)
        return layout;
    if (!layout.vertexArray) {
        glGenVertexArrays(1, &layout.vertexArray);
        layout.meshLife = mesh.LifeToken();
        if (streams) layout.streamsLife = streams->LifeToken();
    }
    glBindVertexArray(layout.vertexArray);
    layout.specular = drawn.Bind(overriding);
    layout.meshRevision = mesh.revision();
    layout.streamsRevision = streamsRevision;
    return layout;
}

GlMeshCache::Bound GlMeshCache::Bind(const Mesh& mesh, const Mesh* streams) {
    const GlMesh& drawn = Upload(mesh);
    // This may insert into meshes_ and rehash it, but drawn stays valid because each GlMesh is
    // held by pointer.
    const GlMesh* overriding = streams ? &Upload(*streams) : nullptr;
    const Layout& layout = LayoutOf(mesh, drawn, streams, overriding);
    // LayoutOf binds nothing when the layout is current, and an upload leaves uploadArray_ bound.
    glBindVertexArray(layout.vertexArray);
    return {drawn, layout.specular};
}

void GlMeshCache::DropDead() {
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        // Without streams, streamsLife was never set and counts as expired, so it is checked only
        // for a real pair.
        const bool hasStreams = it->first.second != 0;
        if (it->second.meshLife.expired() || (hasStreams && it->second.streamsLife.expired())) {
            glDeleteVertexArrays(1, &it->second.vertexArray);
            it = layouts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.life.expired(); });
}

}  // namespace engine
