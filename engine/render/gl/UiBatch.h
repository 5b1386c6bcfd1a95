#pragma once
#include <vector>

#include <epoxy/gl.h>

#include "engine/math/Color.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/UiFrame.h"
#include "engine/render/gl/UiQuad.h"

namespace engine {

/// Interface quads gathered in drawing order and drawn in one call with the glyph atlas bound:
/// position at attribute 0, atlas coordinate at 1, colour at 2.
class UiBatch {
public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void Add(const UiFrame& frame, const UiQuad& quad, const Color& color);
    /// Draws what was added with `viewProjection` and empties the batch.
    void Flush(const ShaderProgram& shader, const Matrix4x4& viewProjection);

private:
    void AddVertex(const Vector3& p, const Vector2& uv, const Color& c);

    std::vector<float> vertices_;
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace engine
