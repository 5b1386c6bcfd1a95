/*
 * Turns GLSL sources into a linked program and writes uniforms to it. The constructor compiles
 * both stages, links them and either keeps the program id or throws after deleting the GL objects
 * it made. The Set overloads look a uniform up by name and write to whichever program is bound, so
 * Use comes before them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
GLuint Compile(GLenum stage, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The defines sit ahead of the source so that its #if tests see them; the null lengths below
    // tell GL that the strings end in a zero byte.
    const char* parts[] = {kShaderHeader, defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
}
}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource, const char* defines) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // This only marks the shaders for deletion: while attached they live on, and they go with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

// glm stores matrices by column, as GL expects, hence no transpose. A name the program does not
// use gives location -1, which GL ignores.
void ShaderProgram::Set(const char* name, const Matrix4x4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const Vector3& value) const { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* name, const Vector4& value) const { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void ShaderProgram::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

}  // namespace engine
