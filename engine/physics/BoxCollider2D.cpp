/*
 * Registers the rectangle's size and offset as plain fields, so no setter runs when they change.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Behaviour>().Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
}

}  // namespace engine
