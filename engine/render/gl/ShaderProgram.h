#pragma once
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

/// A linked GLSL program. Compile or link errors throw with the driver's log.
class ShaderProgram {
public:
    /// `defines` (lines of `#define`) go before both sources, after the dialect's first lines.
    ShaderProgram(const char* vertexSource, const char* fragmentSource, const char* defines = "");
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    void Set(const char* name, const Matrix4x4& value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const Vector3& value) const;
    void Set(const char* name, const Vector4& value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint program_ = 0;
};

}  // namespace engine
