/*
 * Wraps one Bullet rigid body and its compound shape, and keeps the settings that describe it.
 * Mass, gravity, kinematic and constraint setters store their value and pass it on through
 * Reconfigure, while velocities are read from and written to the Bullet body directly. Forces only
 * add up in the proxy until a physics step applies them. Awake must register the body with the
 * current PhysicsWorld before setters reach the simulation, and OnDestroy takes it out.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() {
    proxy_.compound = std::make_unique<btCompoundShape>();
    // The body keeps a raw pointer to the compound, so the shape has to exist first and outlive
    // it.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, proxy_.compound.get());
    proxy_.body = std::make_unique<btRigidBody>(info);
    proxy_.body->setUserPointer(this);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::Reconfigure() {
    // Before registration a setter only stores its field.
    if (proxy_.registered) PhysicsWorld::Current().ConfigureBody(*this);
}

void Rigidbody::SetMass(float value) {
    // NaN fails the comparison and so becomes the minimum too, which keeps the divisions in
    // AddForce away from zero.
    mass_ = value > kMinimumMass ? value : kMinimumMass;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    Reconfigure();
}

void Rigidbody::SetIsKinematic(bool value) {
    isKinematic_ = value;
    Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    Reconfigure();
}

Vector3 Rigidbody::velocity() const { return bt::ToVector3(proxy_.body->getLinearVelocity()); }
void Rigidbody::SetVelocity(const Vector3& value) { proxy_.body->setLinearVelocity(bt::ToBt(value)); }
Vector3 Rigidbody::angularVelocity() const { return bt::ToVector3(proxy_.body->getAngularVelocity()); }
void Rigidbody::SetAngularVelocity(const Vector3& value) { proxy_.body->setAngularVelocity(bt::ToBt(value)); }

// With mass 2, a force of 10 adds 5 to the acceleration as Force, or 5 to the velocity change as
// Impulse. The mass at the time of the call counts; a later SetMass does not rescale what has been
// added.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: proxy_.acceleration += force / mass_; break;
        case ForceMode::Acceleration: proxy_.acceleration += force; break;
        case ForceMode::Impulse: proxy_.velocityChange += force / mass_; break;
        case ForceMode::VelocityChange: proxy_.velocityChange += force; break;
    }
}

Vector3 Rigidbody::position() const {
    // Outside the world the transform holds the pose, not the Bullet body.
    if (!proxy_.inWorld) return transform()->position();
    return bt::ToVector3(proxy_.body->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!proxy_.inWorld) return transform()->rotation();
    return bt::ToQuaternion(proxy_.body->getWorldTransform().getRotation());
}

void Rigidbody::Awake() { PhysicsWorld::Current().AddBody(*this); }
void Rigidbody::OnDestroy() { PhysicsWorld::Current().RemoveBody(*this); }
void Rigidbody::Enlist() { PhysicsWorld::Current().BodyActivationChanged(); }
void Rigidbody::Delist() { PhysicsWorld::Current().BodyActivationChanged(); }

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Base<Behaviour>()
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property<int>(
            "constraints", [](const Rigidbody& b) { return static_cast<int>(b.constraints()); },
            [](Rigidbody& b, int v) { b.SetConstraints(static_cast<RigidbodyConstraints>(v)); });
}

}  // namespace engine
