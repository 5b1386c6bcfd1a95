#pragma once
#include <string>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {

class AssetDatabase;

/// Sprite textures (PNG and the other formats stb_image reads, under assets/) uploaded once per path.
/// A file that cannot be read gives one warning and no texture.
class SpriteCache {
public:
    SpriteCache() = default;
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The texture of `path`, or 0 when it cannot be had.
    GLuint Find(const AssetDatabase& assets, const std::string& path);

private:
    std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace engine
