/*
 * Replaces the horizontal motion of bodies in a trigger volume with an impulse along their offset
 * from the centre, leaving the vertical motion alone.
 */
#include "game/combat/ForceField.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void ForceField::Pull(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    // Falls back to the object's own transform for a contact that arrives before Start has stored
    // it.
    const engine::Transform* centre = _transform ? _transform.get() : transform();
    const engine::Vector3 d = centre->position() - other.transform()->position();
    const engine::Vector3 h(d.x, 0, d.z);
    body->SetVelocity({0, body->velocity().y, 0});
    // An offset of 3 with _force 10 and a step of 0.02 s gives an impulse of 0.6; at the centre it
    // is zero. A positive _force pulls inwards.
    body->AddForce(h * _force * engine::Time::fixedDeltaTime(), engine::ForceMode::Impulse);
}

void ForceField::Describe(engine::TypeBuilder<ForceField>& type) {
    type.Base<engine::Behaviour>().Field("_force", &ForceField::_force);
}
