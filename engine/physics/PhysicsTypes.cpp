#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// A property read and written through the type's own getter and setter.
template <class T, class V, class Get, class Set>
void Bind(TypeBuilder<T>& type, const char* name, Get get, Set set) {
    type.template Property<V>(
        name, [get](const T& o) { return (o.*get)(); }, [set](T& o, V v) { (o.*set)(v); });
}
}  // namespace

void RegisterPhysicsTypes(TypeRegistry& r) {
    auto body = r.Component<Rigidbody>("Rigidbody").Base<Behaviour>();
    Bind<Rigidbody, float>(body, "mass", &Rigidbody::mass, &Rigidbody::SetMass);
    Bind<Rigidbody, float>(body, "drag", &Rigidbody::drag, &Rigidbody::SetDrag);
    Bind<Rigidbody, float>(body, "angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
    Bind<Rigidbody, bool>(body, "useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
    Bind<Rigidbody, bool>(body, "isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
    body.Property<int>(
        "constraints", [](const Rigidbody& b) { return static_cast<int>(b.constraints()); },
        [](Rigidbody& b, int v) { b.SetConstraints(static_cast<RigidbodyConstraints>(v)); });

    auto collider = r.AbstractComponent<Collider>("Collider").Base<Behaviour>();
    Bind<Collider, bool>(collider, "isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    Bind<Collider, Vector3>(collider, "center", &Collider::center, &Collider::SetCenter);

    auto box = r.Component<BoxCollider>("BoxCollider").Base<Collider>();
    Bind<BoxCollider, Vector3>(box, "size", &BoxCollider::size, &BoxCollider::SetSize);

    auto sphere = r.Component<SphereCollider>("SphereCollider").Base<Collider>();
    Bind<SphereCollider, float>(sphere, "radius", &SphereCollider::radius, &SphereCollider::SetRadius);

    auto capsule = r.Component<CapsuleCollider>("CapsuleCollider").Base<Collider>();
    Bind<CapsuleCollider, float>(capsule, "radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
    Bind<CapsuleCollider, float>(capsule, "height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
    Bind<CapsuleCollider, int>(capsule, "direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

}  // namespace engine
