/*
 * Rasterises a font into one coverage texture and answers glyph lookups from it. The constructor
 * loads each character through FreeType, packs its bitmap into a CPU image that grows row by row,
 * and turns the positions into texture coordinates once the image height is final. Only then is
 * the image uploaded, so a GL context must be current during construction and destruction. Lookups
 * afterwards touch only the glyph map.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

namespace {
constexpr int kAtlasWidth = 1024;
// Empty texels right of and below each bitmap, so linear filtering at a glyph's edge does not pick
// up its neighbour.
constexpr int kPadding = 2;
constexpr int kSolidBlock = 4;
constexpr char32_t kFirst = 32, kLast = 255;

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

// Places bitmaps left to right in rows ("shelves") of a grayscale image that grows downwards.
class ShelfPacker {
public:
    std::vector<uint8_t> pixels;
    int height = 0;

    // Copies the bitmap in and returns its top-left corner.
    glm::ivec2 Add(const FT_Bitmap& bitmap) {
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        // Starts a new shelf when the bitmap and its padding do not fit: at x_ 1000 a bitmap 30
        // wide needs 1032 > 1024, so with a shelf 40 high y_ moves down by 42.
        if (x_ + w + kPadding > kAtlasWidth) {
            x_ = 0;
            y_ += shelf_ + kPadding;
            shelf_ = 0;
        }
        const glm::ivec2 at(x_, y_);
        Grow(y_ + h + kPadding);
        // Source rows lie `pitch` bytes apart, which can differ from the bitmap's width.
        for (int row = 0; row < h; ++row)
            std::copy_n(bitmap.buffer + row * bitmap.pitch, w, pixels.begin() + (y_ + row) * kAtlasWidth + x_);
        x_ += w + kPadding;
        shelf_ = std::max(shelf_, h);
        return at;
    }

    // The width is fixed, so adding zeroed rows at the end leaves the pixels already placed where
    // they are.
    void Grow(int rows) {
        if (rows <= height) return;
        height = rows;
        pixels.resize(static_cast<size_t>(height) * kAtlasWidth, 0);
    }

private:
    // The first shelf begins to the right of the opaque block, which holds the top-left corner.
    int x_ = kSolidBlock + kPadding, y_ = 0, shelf_ = kSolidBlock;
};

// FreeType's 26.6 fixed point counts 64ths of a pixel: 96 becomes 1.5.
float Pixels26_6(FT_Pos v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

GlyphAtlas::GlyphAtlas(const std::string& fontPath) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary)) throw std::runtime_error("FreeType does not start");
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), fontPath.c_str(), 0, &rawFace))
        throw std::runtime_error("cannot read the font " + fontPath);
    // Declared after the library, so it is destroyed first; a face must not outlive its library.
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
    FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize_));
    ascender_ = Pixels26_6(face->size->metrics.ascender);
    lineHeight_ = Pixels26_6(face->size->metrics.height);

    ShelfPacker packer;
    packer.Grow(kSolidBlock + kPadding);
    for (int row = 0; row < kSolidBlock; ++row) std::fill_n(packer.pixels.begin() + row * kAtlasWidth, kSolidBlock, 255);
    std::vector<std::pair<char32_t, glm::ivec2>> placed;
    for (char32_t c = kFirst; c <= kLast; ++c) {
        if (FT_Load_Char(face.get(), c, FT_LOAD_RENDER)) continue;
        const FT_GlyphSlot slot = face->glyph;
        Glyph g;
        g.size = Vector2(slot->bitmap.width, slot->bitmap.rows);
        g.bearing = Vector2(slot->bitmap_left, slot->bitmap_top);
        g.advance = Pixels26_6(slot->advance.x);
        glyphs_[c] = g;
        // The next load overwrites the slot's bitmap, so it is copied now.
        placed.emplace_back(c, packer.Add(slot->bitmap));
    }
    const Vector2 texel(1.0f / kAtlasWidth, 1.0f / static_cast<float>(packer.height));
    for (const auto& [c, at] : placed) {
        Glyph& g = glyphs_[c];
        g.uvTopLeft = Vector2(at) * texel;
        g.uvBottomRight = (Vector2(at) + g.size) * texel;
    }
    // The centre of the 4 by 4 block, at texel (2, 2), where filtering reads only opaque texels.
    solidUv_ = Vector2(kSolidBlock / 2.0f) * texel;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasWidth, packer.height, 0, GL_RED, GL_UNSIGNED_BYTE, packer.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

// A character without an entry gets the glyph of '?'; at() throws if that one did not load either.
const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t codepoint) const {
    const auto it = glyphs_.find(codepoint);
    return it != glyphs_.end() ? it->second : glyphs_.at(U'?');
}

}  // namespace engine
