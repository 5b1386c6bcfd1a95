/*
 * Turns a UTF-8 string into positioned glyph quads. The text is decoded to code points and split
 * into lines; the line count fixes the top of the block, each line's start comes from the
 * alignment, and a pen then walks the characters. Measuring and placing share Advanced, so
 * centring agrees with what is drawn.
 */
#include "engine/render/gl/TextLayout.h"

#include <cmath>

namespace engine {

namespace {
// Decodes UTF-8; a malformed byte stands for itself.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The sequence is cut off by the end of the text: the lead byte is kept alone and decoding
        // resumes at the next byte.
        if (i + extra >= text.size()) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: for C3 A9, extra is 1, C3 & 1F gives
        // 3, and 3 << 6 | 29 gives E9 (all hexadecimal but the shift).
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

// Empty text still gives one line, and a trailing break adds an empty one, so "a\n" is two lines
// high.
std::vector<std::u32string> Lines(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

// Where the pen stands after `c` when it stood `x` from the line's start: a tab moves it to the next stop,
// one every four spaces; it draws nothing.
float Advanced(const GlyphAtlas& atlas, char32_t c, float x, float scale) {
    if (c != U'\t') return x + atlas.Find(c).advance * scale;
    // With a scaled space of 5 the stops lie 20 apart: x = 7 moves to 20, and x = 20 to 40. A
    // space without width would mean dividing by zero, so x then stays.
    const float stop = 4 * atlas.Find(U' ').advance * scale;
    return stop > 0 ? (std::floor(x / stop) + 1) * stop : x;
}

float Width(const GlyphAtlas& atlas, const std::u32string& line, float scale) {
    float w = 0;
    for (char32_t c : line) w = Advanced(atlas, c, w, scale);
    return w;
}

bool LeftAligned(Text::Anchor a) { return a == Text::Anchor::UpperLeft || a == Text::Anchor::MiddleLeft; }

float BlockTop(Text::Anchor a, const UiRect& rect, float blockHeight) {
    if (a == Text::Anchor::UpperLeft || a == Text::Anchor::UpperCenter) return rect.max.y;
    if (a == Text::Anchor::LowerCenter) return rect.min.y + blockHeight;
    // y grows upward, so the top is half the block's height above the centre: a block of 40 in a
    // rectangle from 0 to 100 starts at 70.
    return (rect.min.y + rect.max.y + blockHeight) * 0.5f;
}
}  // namespace

std::vector<UiQuad> TextLayout::Layout(const GlyphAtlas& atlas, const std::string& text, float fontSize,
                                       Text::Anchor alignment, const UiRect& rect, std::vector<size_t>* sources) {
    const float scale = fontSize / atlas.pixelSize();
    const float lineHeight = atlas.lineHeight() * scale;
    const std::vector<std::u32string> lines = Lines(Decode(text));
    const float top = BlockTop(alignment, rect, lineHeight * static_cast<float>(lines.size()));
    std::vector<UiQuad> quads;
    size_t source = 0;  // code point index in the text; each line break counts one
    for (size_t i = 0; i < lines.size(); ++i, ++source) {
        const float baseline = top - atlas.ascender() * scale - lineHeight * static_cast<float>(i);
        const float start = LeftAligned(alignment) ? rect.min.x : (rect.min.x + rect.max.x - Width(atlas, lines[i], scale)) * 0.5f;
        float x = 0;
        for (char32_t c : lines[i]) {
            const float pen = start + x;
            x = Advanced(atlas, c, x, scale);
            if (c == U'\t') {
                ++source;
                continue;
            }
            const GlyphAtlas::Glyph& g = atlas.Find(c);
            const Vector2 topLeft(pen + g.bearing.x * scale, baseline + g.bearing.y * scale);
            const Vector2 size = g.size * scale;
            // Blank glyphs such as spaces give no quad but still count: "a b\nc" yields the
            // sources 0, 2 and 4.
            if (size.x > 0 && size.y > 0) {
                quads.push_back({{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}, g.uvTopLeft, g.uvBottomRight});
                if (sources) sources->push_back(source);
            }
            ++source;
        }
    }
    return quads;
}

}  // namespace engine
