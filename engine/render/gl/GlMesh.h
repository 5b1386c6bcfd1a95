#pragma once
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/MeshData.h"

namespace engine {

/// A mesh uploaded to the GPU: position at attribute 0, normal at attribute 1.
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine
