/*
 * Links a collider to the current physics world: Enlist and Delist add and remove it, and while it
 * is registered its setters report changes there. A change of shape or centre also raises a
 * revision number in the proxy. The attached body is found by walking up the transforms.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/EngineContext.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool value) {
    // Setting the same value again costs nothing. A real change leaves shapeRevision alone, since
    // the shape itself stays the same.
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    // Moves the collider between compound, static and trigger at the next sync.
    if (proxy_.registered) PhysicsWorld::Current().ShapeChanged(*this);
}

void Collider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Counted even while the collider is unregistered, when there is no call to the world to
    // record the change.
    ++proxy_.shapeRevision;
    if (proxy_.registered) PhysicsWorld::Current().ShapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return BodyAbove(*transform()); }

Rigidbody* Collider::BodyAbove(const Transform& from) {
    // Starts at the given transform itself, so a body on the same object wins over one on an
    // ancestor. A body that is not registered is passed over and the walk goes on above it.
    for (const Transform* t = &from; t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->proxy_.registered) return body;
    return nullptr;
}

Bounds Collider::bounds() const { return PhysicsWorld::Current().BoundsOf(*this); }

void Collider::Enlist() { PhysicsWorld::Current().AddCollider(*this); }
void Collider::Delist() { PhysicsWorld::Current().RemoveCollider(*this); }

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Behaviour>().Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger).Property("center", &Collider::center, &Collider::SetCenter);
}

}  // namespace engine
