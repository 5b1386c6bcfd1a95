/*
 * Describes the tint and raycast flag on top of Behaviour; Image builds on this.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<Behaviour>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
