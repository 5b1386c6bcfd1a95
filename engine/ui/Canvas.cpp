/*
 * Describes how a canvas is drawn, ordered and scaled; the shared generation_ counter is not a
 * described field.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Behaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution);
}

}  // namespace engine
