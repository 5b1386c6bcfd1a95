/*
 * Describes the picture's path, colour and size to the type system after the fields of Renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size);
}

}  // namespace engine
