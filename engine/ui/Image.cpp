/*
 * Adds the sprite path to the fields Graphic describes.
 */
#include "engine/ui/Image.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& type) { type.Base<Graphic>().Field("sprite", &Image::sprite); }

}  // namespace engine
