#pragma once
#include <string>
#include <unordered_map>

#include "engine/math/MathTypes.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

/// The interface font rasterised once by FreeType into one single-channel texture (coverage), covering
/// Latin-1; other characters draw as '?'. A small opaque block in a corner serves solid rectangles, so
/// images and text share one texture. Metrics are in pixels of the rasterised size.
class GlyphAtlas {
public:
    struct Glyph {
        Vector2 size;        // bitmap size
        Vector2 bearing;     // from the pen on the baseline to the bitmap's top-left corner, y up
        float advance = 0;
        Vector2 uvTopLeft, uvBottomRight;
    };

    /// Throws when the font file cannot be read.
    explicit GlyphAtlas(const std::string& fontPath);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph& Find(char32_t codepoint) const;
    float pixelSize() const { return pixelSize_; }
    float ascender() const { return ascender_; }
    float lineHeight() const { return lineHeight_; }
    /// A texture coordinate inside the opaque block.
    Vector2 solidUv() const { return solidUv_; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }
    GLuint texture() const { return texture_; }

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    float pixelSize_ = 48;
    float ascender_ = 0, lineHeight_ = 0;
    Vector2 solidUv_{0, 0};
    GLuint texture_ = 0;
};

}  // namespace engine
