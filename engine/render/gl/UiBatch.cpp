/*
 * Collects quads as triangles in one CPU-side array and draws them later in the order they came.
 * Add maps the corners through the frame at once and extends or opens a run; Flush uploads the
 * whole array, draws one range per run and clears both lists together, since runs index into the
 * vertices. The constructor, destructor and Flush need a current GL context.
 */
#include "engine/render/gl/UiBatch.h"

namespace engine {

namespace {
constexpr int kFloatsPerVertex = 9;
}

UiBatch::UiBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A vertex is 3 position, 2 texture and 4 colour floats, 36 bytes, with offsets 0, 12 and 20.
    // The pointer calls record the buffer bound at that moment, so vbo_ is bound first.
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiBatch::AddVertex(const Vector3& p, const Vector2& uv, const Color& c) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

void UiBatch::Add(const UiFrame& frame, const UiQuad& quad, const Color& color, GLuint sprite) {
    const size_t first = vertices_.size() / kFloatsPerVertex;
    // Only neighbours share a run, since reordering would change what covers what: sprites 0, 0,
    // 5, 0 give three runs of 12, 6 and 6 vertices.
    if (runs_.empty() || runs_.back().sprite != sprite) runs_.push_back({sprite, first, 0});
    runs_.back().vertexCount += 6;
    const UiRect& r = quad.rect;
    const Vector3 bottomLeft = frame.Map(r.min), bottomRight = frame.Map({r.max.x, r.min.y});
    const Vector3 topRight = frame.Map(r.max), topLeft = frame.Map({r.min.x, r.max.y});
    const Vector2 uvTopLeft = quad.uvTopLeft, uvBottomRight = quad.uvBottomRight;
    const Vector2 uvBottomLeft(uvTopLeft.x, uvBottomRight.y), uvTopRight(uvBottomRight.x, uvTopLeft.y);
    AddVertex(bottomLeft, uvBottomLeft, color);
    AddVertex(bottomRight, uvBottomRight, color);
    AddVertex(topRight, uvTopRight, color);
    AddVertex(bottomLeft, uvBottomLeft, color);
    AddVertex(topRight, uvTopRight, color);
    AddVertex(topLeft, uvTopLeft, color);
}

void UiBatch::Flush(const ShaderProgram& shader, const Matrix4x4& viewProjection, GLuint atlas) {
    if (vertices_.empty()) return;
    shader.Use();
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uAtlas", 0);
    glBindVertexArray(vao_);
    // The vertex array does not remember the GL_ARRAY_BUFFER binding, so it is set again for the
    // upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, run.sprite ? run.sprite : atlas);
        shader.Set("uSprite", run.sprite ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), static_cast<GLsizei>(run.vertexCount));
    }
    glBindTexture(GL_TEXTURE_2D, atlas);
    vertices_.clear();
    runs_.clear();
}

}  // namespace engine
