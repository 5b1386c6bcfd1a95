/*
 * Splits marked-up text into shown characters and their colours in a single scanner, Parse.
 * PlainText and CharacterColors each pass it a visitor that keeps one half of the result, so their
 * entries line up one to one.
 */
#include "engine/ui/RichText.h"

#include "engine/assets/TypeBuilder.h"

#include <cstdlib>

namespace engine {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// "#RRGGBB" or "#RRGGBBAA" as a colour; false for anything else.
bool ParseHexColor(const std::string& hex, Color& out) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Each step reads one two-digit pair: "#FF8000" gives 1, 128/255 and 0, and alpha keeps its
    // preset 1 because there is no fourth pair.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = hex.substr(i + 1, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0') return false;
        channels[i / 2] = static_cast<float>(v) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}
}  // namespace

// Calls visit(character bytes, colour) for every shown character, in order.
template <class Visit>
void RichText::Parse(Visit&& visit) const {
    // The bottom entry is never popped, so back() is valid even after surplus closing tags.
    std::vector<Color> stack{Color::white()};
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                Color c;
                bool known = true;
                // A colour that fails to parse pushes nothing and falls through to the last
                // branch, which leaves the tag unknown.
                if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c))
                    stack.push_back(c);
                else if (tag == "/color" && stack.size() > 1)
                    stack.pop_back();
                else
                    known = tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown or unclosed tag shows just its "<" here and scanning resumes right after it,
        // so "<x<b>" shows "<x" and still takes "<b>" as a tag.
        size_t next = i + 1;
        while (next < text.size() && IsContinuationByte(text[next])) ++next;
        visit(text.substr(i, next - i), stack.back());
        i = next;
    }
}

std::string RichText::PlainText() const {
    std::string plain;
    Parse([&](const std::string& character, const Color&) { plain += character; });
    return plain;
}

std::vector<Color> RichText::CharacterColors() const {
    std::vector<Color> colors;
    Parse([&](const std::string&, const Color& c) { colors.push_back(c); });
    return colors;
}

void RichText::Describe(TypeBuilder<RichText>& type) { type.Base<Text>(); }

}  // namespace engine
