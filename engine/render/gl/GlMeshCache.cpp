#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>

namespace engine {

GlMeshCache::GlMeshCache() { glGenVertexArrays(1, &vertexArray_); }

GlMeshCache::~GlMeshCache() {
    entries_.clear();
    glDeleteVertexArrays(1, &vertexArray_);
}

// Uploads bind the index buffer into the vertex array bound at the time: always ours.
const GlMesh& GlMeshCache::Uploaded(const Mesh& mesh) {
    Entry& entry = entries_[mesh.GetInstanceID()];
    if (!entry.mesh || entry.revision != mesh.revision()) glBindVertexArray(vertexArray_);
    if (!entry.mesh) {
        entry.life = mesh.LifeToken();
        entry.mesh = std::make_unique<GlMesh>(mesh);
        entry.revision = mesh.revision();
        boundMesh_ = nullptr;
    } else if (entry.revision != mesh.revision()) {
        entry.mesh->Upload(mesh);
        entry.revision = mesh.revision();
        boundMesh_ = nullptr;  // the upload rebound the index buffer
    }
    return *entry.mesh;
}

void GlMeshCache::Draw(const Mesh& mesh, const Mesh* streams, int first, int count) {
    first = std::max(first, 0);
    count = std::min(count, mesh.subMeshCount() - first);
    if (count <= 0) return;
    const GlMesh& drawn = Uploaded(mesh);
    const GlMesh* overriding = streams ? &Uploaded(*streams) : nullptr;
    glBindVertexArray(vertexArray_);
    if (&drawn != boundMesh_ || overriding != boundStreams_) {
        drawn.Bind(overriding);
        boundMesh_ = &drawn;
        boundStreams_ = overriding;
    }
    drawn.DrawSubMeshes(first, count);
}

void GlMeshCache::DropDead() {
    boundMesh_ = boundStreams_ = nullptr;
    std::erase_if(entries_, [](const auto& entry) { return entry.second.life.expired(); });
}

}  // namespace engine
