/*
 * Pairs each physics component class with a registry name written out as a string, so renaming a
 * class leaves its registered name unchanged.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& r) {
    r.Component<Rigidbody>("Rigidbody");
    // Abstract because PhysicsWorld gets each shape from CreateShape, which the concrete colliders
    // below supply.
    r.AbstractComponent<Collider>("Collider");
    r.Component<BoxCollider>("BoxCollider");
    r.Component<SphereCollider>("SphereCollider");
    r.Component<CapsuleCollider>("CapsuleCollider");
    r.Component<BoxCollider2D>("BoxCollider2D");
}

}  // namespace engine
