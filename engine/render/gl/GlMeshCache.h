#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlMesh.h"

namespace engine {

/// The GPU copies of the meshes drawn, each uploaded on first use and again after Mesh::UploadMeshData().
/// Entries are keyed by the mesh's instance id (never reused) and freed once their mesh is gone.
class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// Draws `count` sub-meshes from `first` on (those that exist); `streams` (may be null) overrides the
    /// mesh's streams as GlMesh::Bind says. Consecutive draws of the same pair bind once.
    void Draw(const Mesh& mesh, const Mesh* streams, int first, int count);
    /// Frees the device data of meshes that no longer exist.
    void DropDead();

private:
    const GlMesh& Uploaded(const Mesh& mesh);

    struct Entry {
        std::weak_ptr<const void> life;
        uint64_t revision = 0;
        std::unique_ptr<GlMesh> mesh;
    };
    std::unordered_map<int64_t, Entry> entries_;
    GLuint vertexArray_ = 0;
    const GlMesh* boundMesh_ = nullptr;
    const GlMesh* boundStreams_ = nullptr;
};

}  // namespace engine
