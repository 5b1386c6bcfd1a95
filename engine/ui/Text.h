/*
 * Holds a label's string, size and alignment as public data that other components, such as
 * InputField, write directly.
 */
#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A text label; "\n" breaks lines.
class Text : public Graphic {
public:
    // The values skip 2, 5 and 6, so they can't serve as consecutive indices.
    enum class Anchor { UpperLeft = 0, UpperCenter = 1, MiddleLeft = 3, MiddleCenter = 4, LowerCenter = 7 };
    std::string text;
    int fontSize = 36;
    Anchor alignment = Anchor::MiddleCenter;

    static void Describe(TypeBuilder<Text>& type);
};

}  // namespace engine
