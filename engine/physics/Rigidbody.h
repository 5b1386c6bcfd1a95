#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

/// Puts its object under the physics simulation. Its solid colliders (on the object and on descendants
/// without a body of their own) form one compound shape; the body's origin is the object's position.
/// Its enabled flag does not matter: the body simulates while its object is active.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// The lightest mass the simulation takes; SetMass raises anything lighter (zero, negative, NaN) to it.
    static constexpr float kMinimumMass = 1e-7f;

    float mass() const { return mass_; }
    void SetMass(float value);
    /// Linear drag: each step the velocity is scaled by 1 / (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float value) { drag_ = value; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value) { angularDrag_ = value; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    /// A kinematic body follows its transform (or MovePosition) and pushes dynamic bodies.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    /// In radians per second, world space.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    /// Adds to what the next physics step applies; see ForceMode.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    /// The body's pose in the simulation.
    Vector3 position() const;
    Quaternion rotation() const;
    /// Moves the body to `target` at the next physics step (kinematic bodies push what they meet).
    void MovePosition(const Vector3& target) { proxy_.movePosition = target; }
    void MoveRotation(const Quaternion& target) { proxy_.moveRotation = target; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Rigidbody>& type);

protected:
    // In the simulation while on an active object (registered from Awake to OnDestroy).
    void Enlist() override;
    void Delist() override;

private:
    friend class Collider;
    friend class PhysicsWorld;
    void Reconfigure();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    BodyProxy proxy_;
};

}  // namespace engine
