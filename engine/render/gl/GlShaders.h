#pragma once

// GLSL sources of the renderer's programs, in the subset that GLSL 3.30 core and GLSL ES 3.00 share.
// ShaderProgram puts the dialect's first lines (GlApi.h: kShaderHeader) and the program's defines before each.
namespace engine::GlShaders {

// Lit meshes: material colour times vertex colour, Lambert from one directional light plus ambient, a
// Blinn-Phong highlight in the vertex's specular colour (its alpha is the smoothness), linear fog by distance
// from the camera. Lighting happens in world space, so the world's handedness does not enter it.
// The highlight is built in only with kSpecular: a software rasterizer runs both sides of a branch, so
// meshes without specular colours (most of the screen) take the program without it, to the same result.
inline constexpr const char* kSpecular = "#define SPECULAR\n";

inline constexpr const char* kLitVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
#ifdef SPECULAR
layout(location = 3) in vec4 aSpecular;
out vec4 vSpecular;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
#ifdef SPECULAR
    vSpecular = aSpecular;
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
#ifdef SPECULAR
in vec4 vSpecular;
#endif
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    float lambert = max(dot(normal, toLight), 0.0);
    vec3 color = uColor.rgb * vColor.rgb * (uAmbient + uLightColor * lambert);
#ifdef SPECULAR
    if (lambert > 0.0 && any(greaterThan(vSpecular.rgb, vec3(0.0)))) {  // most of such surfaces have no highlight
        vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
        float shininess = exp2(10.0 * vSpecular.a + 1.0);
        color += vSpecular.rgb * uLightColor * pow(max(dot(normal, normalize(toLight + toCamera)), 0.0), shininess);
    }
#endif
    if (uFog != 0) {
        float distanceToCamera = length(vWorldPosition - uCameraPosition);
        float visible = clamp((uFogEnd - distanceToCamera) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
        color = mix(uFogColor, color, visible);
    }
    fragColor = vec4(color, 1.0);
}
)";

// Interface quads: vertex colour times the atlas coverage (the atlas's opaque block for solid rectangles),
// or, for a sprite, times the sprite texture bound in the atlas's place.
inline constexpr const char* kUiVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform int uSprite;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uAtlas, vUv);  // one fetch: a software rasterizer would run both sides' fetches
    if (uSprite != 0)
        fragColor = vColor * texel;
    else
        fragColor = vec4(vColor.rgb, vColor.a * texel.r);
}
)";

}  // namespace engine::GlShaders
