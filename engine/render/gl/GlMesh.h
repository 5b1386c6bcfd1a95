#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

/// One mesh's data on the GPU: a buffer for each stream the lit program reads (position at attribute 0,
/// normal at 1, vertex colour at 2, the channel-2 specular colour at 3), its sub-meshes' triangles in one
/// index buffer. A stream the mesh lacks is uploaded filled with its missing value (upward normals, white,
/// no specular), so every attribute always reads an array.
class GlMesh {
public:
    explicit GlMesh(const Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// Replaces what the device holds with the mesh's current data.
    void Upload(const Mesh& mesh);
    /// Points the bound vertex array's attributes and index buffer at this mesh's streams, each taken from
    /// `streams` instead where that mesh has it and is as long (normals always this mesh's). True when the
    /// specular stream it points at holds the data of a mesh (not the filled missing value).
    bool Bind(const GlMesh* streams) const;
    /// Draws `count` sub-meshes from `first` on (those that exist), which lie one after another in the index
    /// buffer, in one call.
    void DrawSubMeshes(int first, int count) const;

private:
    enum Stream { kPosition, kNormal, kColor, kSpecular, kStreamCount };

    std::array<GLuint, kStreamCount> buffers_{};
    std::array<bool, kStreamCount> provided_{};  // the mesh had the stream (not filled with its missing value)
    GLuint indices_ = 0;
    std::vector<std::pair<size_t, GLsizei>> subMeshes_;  // first index, index count
    int vertexCount_ = 0;
};

}  // namespace engine
