#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlMesh.h"

namespace engine {

/// The GPU copies of the meshes drawn, each uploaded on first use and again after Mesh::UploadMeshData(),
/// and a vertex array for each pair of a mesh and the streams that override its own, so that a draw binds
/// one object. Entries are keyed by the meshes' instance ids (never reused) and freed once a mesh is gone.
class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The device copy of a mesh whose vertex array is bound, and whether it draws a specular stream.
    struct Bound {
        const GlMesh& mesh;
        bool specular;
    };
    /// Binds the vertex array that draws `mesh` with `streams` (may be null) overriding its streams as
    /// GlMesh::Bind says, uploading what changed first; the mesh stays valid until the next DropDead.
    Bound Bind(const Mesh& mesh, const Mesh* streams);
    /// Frees the device data of meshes that no longer exist.
    void DropDead();

private:
    struct Uploaded {
        std::weak_ptr<const void> life;
        uint64_t revision = 0;
        std::unique_ptr<GlMesh> mesh;
    };
    struct Layout {
        GLuint vertexArray = 0;
        std::weak_ptr<const void> meshLife, streamsLife;
        uint64_t meshRevision = 0, streamsRevision = 0;
        bool specular = false;
    };
    const GlMesh& Upload(const Mesh& mesh);
    const Layout& LayoutOf(const Mesh& mesh, const GlMesh& drawn, const Mesh* streams, const GlMesh* overriding);

    std::unordered_map<int64_t, Uploaded> meshes_;
    std::map<std::pair<int64_t, int64_t>, Layout> layouts_;  // by (mesh, streams or 0)
    GLuint uploadArray_ = 0;  // bound while uploading, as uploads touch the bound array's index buffer
};

}  // namespace engine
