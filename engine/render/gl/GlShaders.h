#pragma once

// GLSL sources of the renderer's two programs, in the subset that GLSL 3.30 core and GLSL ES 3.00 share.
// ShaderProgram puts the dialect's first lines (GlApi.h: kShaderHeader) before each.
namespace engine::GlShaders {

// Lit meshes: material colour times vertex colour, Lambert from one directional light plus ambient, a
// Blinn-Phong highlight in the vertex's specular colour (its alpha is the smoothness), linear fog by distance
// from the camera. Lighting happens in world space, so the world's handedness does not enter it.
inline constexpr const char* kLitVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSpecular;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec4 vSpecular;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vSpecular = aSpecular;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec4 vSpecular;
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
    if (lambert > 0.0 && any(greaterThan(vSpecular.rgb, vec3(0.0)))) {  // most surfaces have no highlight
        vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
        float shininess = exp2(10.0 * vSpecular.a + 1.0);
        color += vSpecular.rgb * uLightColor * pow(max(dot(normal, normalize(toLight + toCamera)), 0.0), shininess);
    }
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
    if (uSprite != 0)
        fragColor = vColor * texture(uAtlas, vUv);
    else
        fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

}  // namespace engine::GlShaders
