#include "engine/render/gl/GlMesh.h"

namespace engine {

namespace {
template <class T> void Fill(GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

template <class T> GLint ComponentsOf(const std::vector<T>& data) {
    return data.empty() ? 0 : static_cast<GLint>(sizeof(T) / sizeof(float));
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
    Fill(buffers_[kPosition], mesh.vertices());
    Fill(buffers_[kNormal], mesh.normals());
    Fill(buffers_[kColor], mesh.colors());
    Fill(buffers_[kSpecular], mesh.uv2());
    components_ = {ComponentsOf(mesh.vertices()), ComponentsOf(mesh.normals()), ComponentsOf(mesh.colors()), ComponentsOf(mesh.uv2())};

    std::vector<uint32_t> all;
    subMeshes_.clear();
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        const std::vector<uint32_t>& triangles = mesh.GetTriangles(i);
        subMeshes_.emplace_back(all.size(), static_cast<GLsizei>(triangles.size()));
        all.insert(all.end(), triangles.begin(), triangles.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);  // recorded in the vertex array bound now; Bind sets it again
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(uint32_t)), all.data(), GL_STATIC_DRAW);
}

void GlMesh::Bind(const GlMesh* streams) const {
    static constexpr GLfloat kConstants[kStreamCount][4] = {{0, 0, 0, 1}, {0, 1, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}};
    const bool overrides = streams && streams->vertexCount_ == vertexCount_;
    for (int s = 0; s < kStreamCount; ++s) {
        const auto stream = static_cast<Stream>(s);
        const GlMesh* source = overrides && stream != kNormal && streams->Has(stream) ? streams : this;
        const auto attribute = static_cast<GLuint>(s);
        if (!source->Has(stream)) {
            glDisableVertexAttribArray(attribute);
            glVertexAttrib4fv(attribute, kConstants[s]);
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, source->buffers_[s]);
        glVertexAttribPointer(attribute, source->components_[s], GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(attribute);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void GlMesh::DrawSubMeshes(int first, int count) const {
    const size_t start = subMeshes_[static_cast<size_t>(first)].first;
    const auto& [lastStart, lastCount] = subMeshes_[static_cast<size_t>(first + count - 1)];
    const auto indices = static_cast<GLsizei>(lastStart - start) + lastCount;
    if (indices > 0) glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, reinterpret_cast<const void*>(start * sizeof(uint32_t)));
}

}  // namespace engine
