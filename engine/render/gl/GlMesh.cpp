/*
 * Copies a mesh into GL buffers and draws ranges of its sub-meshes. Upload fills one buffer per
 * stream and joins the triangles into one index buffer, Bind records those buffers in the bound
 * vertex array, and DrawSubMeshes relies on that array still being bound.
 */
#include "engine/render/gl/GlMesh.h"

#include <algorithm>

namespace engine {

namespace {
// Floats per vertex, indexed by Stream, so the order must follow that enum.
constexpr GLint kComponents[] = {3, 3, 4, 4};

// Uploads the stream, or `count` copies of its missing value where the mesh has none; true for the former.
template <class T> bool Fill(GLuint buffer, const std::vector<T>& data, size_t count, const T& missing) {
    const std::vector<T> filled = data.empty() ? std::vector<T>(count, missing) : std::vector<T>();
    const std::vector<T>& uploaded = data.empty() ? filled : data;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploaded.size() * sizeof(T)), uploaded.data(), GL_STATIC_DRAW);
    return !data.empty();
}
}  // namespace

GlMesh::GlMesh(const Mesh& mesh) {
    glGenBuffers(kStreamCount, buffers_.data());
    glGenBuffers(1, &indices_);
    Upload(mesh);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(kStreamCount, buffers_.data());
}

void GlMesh::Upload(const Mesh& mesh) {
    vertexCount_ = mesh.vertexCount();
    const auto count = static_cast<size_t>(vertexCount_);
    provided_[kPosition] = Fill(buffers_[kPosition], mesh.vertices(), count, Vector3(0));
    provided_[kNormal] = Fill(buffers_[kNormal], mesh.normals(), count, Vector3(0, 1, 0));
    provided_[kColor] = Fill(buffers_[kColor], mesh.colors(), count, Color::white());
    provided_[kSpecular] = Fill(buffers_[kSpecular], mesh.uv2(), count, Vector4(0));

    std::vector<uint32_t> all;
    subMeshes_.clear();
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        const std::vector<uint32_t>& triangles = mesh.GetTriangles(i);
        // Recorded before the append, so the start is the total so far: sub-meshes of 6 and 3
        // indices give (0, 6) and (6, 3).
        subMeshes_.emplace_back(all.size(), static_cast<GLsizei>(triangles.size()));
        all.insert(all.end(), triangles.begin(), triangles.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);  // recorded in the vertex array bound now; Bind sets it again
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(uint32_t)), all.data(), GL_STATIC_DRAW);
}

bool GlMesh::Bind(const GlMesh* streams) const {
    // The indices are this mesh's, so an override with fewer vertices could be read past its end;
    // another length rules out the whole override.
    const bool overrides = streams && streams->vertexCount_ == vertexCount_;
    bool specular = false;
    for (int s = 0; s < kStreamCount; ++s) {
        const GlMesh* source = overrides && s != kNormal && streams->provided_[s] ? streams : this;
        const auto attribute = static_cast<GLuint>(s);
        glBindBuffer(GL_ARRAY_BUFFER, source->buffers_[s]);
        glVertexAttribPointer(attribute, kComponents[s], GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(attribute);
        if (s == kSpecular) specular = source->provided_[s];
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    return specular;
}

void GlMesh::DrawSubMeshes(int first, int count) const {
    first = std::max(first, 0);
    // Goes negative when first lies beyond the last sub-mesh, which the next line turns into no
    // draw.
    count = std::min(count, static_cast<int>(subMeshes_.size()) - first);
    if (count <= 0) return;
    const size_t start = subMeshes_[static_cast<size_t>(first)].first;
    const auto& [lastStart, lastCount] = subMeshes_[static_cast<size_t>(first + count - 1)];
    // From the first start to the end of the last sub-mesh: (0, 6) and (6, 3) give 6 - 0 + 3 = 9.
    const auto indices = static_cast<GLsizei>(lastStart - start) + lastCount;
    // The last argument is a byte offset into the bound index buffer: index 6 starts at byte 24.
    if (indices > 0) glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, reinterpret_cast<const void*>(start * sizeof(uint32_t)));
}

}  // namespace engine
