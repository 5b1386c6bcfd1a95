#pragma once
#include <string>
#include <vector>

#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/UiQuad.h"
#include "engine/ui/Text.h"

namespace engine {

/// Lays a label's lines (UTF-8, "\n" breaks) into glyph quads inside its rectangle, `fontSize` canvas
/// units per rasterised em, aligned as the label asks. Lines are not wrapped.
class TextLayout {
public:
    /// `sources`, when given, receives for each quad the index of its character (code point) in the text.
    static std::vector<UiQuad> Layout(const GlyphAtlas& atlas, const std::string& text, float fontSize,
                                      Text::Anchor alignment, const UiRect& rect, std::vector<size_t>* sources = nullptr);
};

}  // namespace engine
