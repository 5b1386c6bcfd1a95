/*
 * Loads image files into GL textures on first request and keeps them by path until the cache is
 * destroyed. Find answers from the map when it can; otherwise it resolves the path, uploads the
 * file and stores the result, so a GL context must be current for it and for the destructor.
 */
#include "engine/render/gl/SpriteCache.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
GLuint Upload(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);  // GL's rows start at the bottom
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Without mipmaps the default minifying filter would leave the texture incomplete, so a plain
    // linear one is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
    return texture;
}
}  // namespace

SpriteCache::~SpriteCache() {
    for (const auto& [path, texture] : textures_)
        if (texture) glDeleteTextures(1, &texture);
}

GLuint SpriteCache::Find(const AssetDatabase& assets, const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    GLuint texture = 0;
    try {
        texture = Upload(assets.Resolve(path).string());
    } catch (const LoadError&) {
        texture = 0;  // a path outside the assets is as unreadable as a missing file
    }
    if (!texture) Log::Warning("sprite \"{}\" cannot be read; drawing its colour only", path);
    // Failure is stored too, as 0: later calls neither read the disk nor warn again, even if the
    // file has since appeared.
    textures_[path] = texture;
    return texture;
}

}  // namespace engine
