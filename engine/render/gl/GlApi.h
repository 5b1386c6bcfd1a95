#pragma once

// The GL the backend draws with, and the first lines its shaders start with in that GL's dialect: desktop
// OpenGL 3.3 core through libepoxy, or OpenGL ES 3.0 (WebGL 2) in the browser. The backend keeps to
// what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace engine
