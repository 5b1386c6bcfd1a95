/*
 * Describes no fields, so alpha changes only through SetAlpha.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void CanvasRenderer::Describe(TypeBuilder<CanvasRenderer>& /*type*/) {}

}  // namespace engine
