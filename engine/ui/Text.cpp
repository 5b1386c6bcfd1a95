/*
 * Describes a label's string, font size and alignment on top of what Graphic describes.
 */
#include "engine/ui/Text.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>().Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
}

}  // namespace engine
