#pragma once
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

namespace engine {

/// A label whose text carries markup: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> colour the
/// characters between them (nested tags stack; the label's own colour tints them all, so on a white
/// label they show as written); <b>, </b>, <i>, </i> are accepted and drawn plain. Anything else in
/// angle brackets (an unreadable colour, a close without its open) is shown as written.
class RichText : public Text {
public:
    /// The text as shown, without its markup.
    std::string PlainText() const;
    /// One colour per character (code point) of PlainText(): white outside colour tags.
    std::vector<Color> CharacterColors() const;

    static void Describe(TypeBuilder<RichText>& type);

private:
    template <class Visit>
    void Parse(Visit&& visit) const;
};

}  // namespace engine
