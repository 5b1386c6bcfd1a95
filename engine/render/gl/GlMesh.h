#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

/// One mesh's data on the GPU: a buffer for each stream the mesh has, its sub-meshes' triangles in one
/// index buffer. The lit program reads position at attribute 0, normal at 1, vertex colour at 2 and the
/// channel-2 specular colour at 3.
class GlMesh {
public:
    explicit GlMesh(const Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// Replaces what the device holds with the mesh's current data.
    void Upload(const Mesh& mesh);
    int vertexCount() const { return vertexCount_; }
    /// Points the bound vertex array's attributes at this mesh's streams, each taken from `streams` instead
    /// where that has it and is as long. An attribute neither has reads its constant: white, no specular.
    void Bind(const GlMesh* streams) const;
    /// Draws `count` sub-meshes from `first` on, which lie one after another in the index buffer, in one call.
    void DrawSubMeshes(int first, int count) const;

private:
    enum Stream { kPosition, kNormal, kColor, kSpecular, kStreamCount };
    bool Has(Stream s) const { return components_[s] != 0; }

    std::array<GLuint, kStreamCount> buffers_{};
    std::array<GLint, kStreamCount> components_{};  // floats a vertex; 0 for a stream the mesh lacks
    GLuint indices_ = 0;
    std::vector<std::pair<size_t, GLsizei>> subMeshes_;  // first index, index count
    int vertexCount_ = 0;
};

}  // namespace engine
