#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/UiFrame.h"
#include "engine/render/gl/UiQuad.h"

namespace engine {

/// Interface quads gathered in drawing order and drawn with the glyph atlas bound, or a sprite texture
/// for the quads that name one (one draw call per run of quads on the same texture): position at
/// attribute 0, texture coordinate at 1, colour at 2.
class UiBatch {
public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    /// `sprite` 0 samples the glyph atlas.
    void Add(const UiFrame& frame, const UiQuad& quad, const Color& color, GLuint sprite = 0);
    /// Draws what was added with `viewProjection` and empties the batch.
    void Flush(const ShaderProgram& shader, const Matrix4x4& viewProjection, GLuint atlas);

private:
    void AddVertex(const Vector3& p, const Vector2& uv, const Color& c);

    struct Run {
        GLuint sprite;
        size_t firstVertex;
        size_t vertexCount;
    };
    std::vector<float> vertices_;
    std::vector<Run> runs_;
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace engine
