/*
 * Describes the trigger relay to the type system, with no fields to load.
 */
#include "game/combat/ChildCollisionTrigger.h"

#include "engine/assets/TypeBuilder.h"

void ChildCollisionTrigger::Describe(engine::TypeBuilder<ChildCollisionTrigger>& type) {
    type.Base<engine::Behaviour>();
}
