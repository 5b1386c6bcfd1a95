#pragma once
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderProxy.h"

namespace engine {

class Rigidbody;

/// A shape on a game object. Solid colliders under a Rigidbody (on its object or on descendants without
/// a body of their own) move with that body; without a body above it a collider is static. A trigger
/// reports overlaps (OnTriggerEnter/Stay/Exit) instead of colliding. The object's world scale applies.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    /// Centre of the shape in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);

    /// The nearest Rigidbody on this object or an ancestor, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// The nearest registered Rigidbody on the transform's object or an ancestor, or nullptr.
    static Rigidbody* BodyAbove(const Transform& t);
    /// World-space bounding box; empty at the object's position while the collider takes no part.
    Bounds bounds() const;


    /// The Bullet shape at the given world scale, centred on the origin (the centre is applied by the
    /// physics world).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;

    static void Describe(TypeBuilder<Collider>& type);

protected:
    void Enlist() override;
    void Delist() override;
    /// Subclasses call it when a shape parameter changes, so the physics world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};
    ColliderProxy proxy_;
};

}  // namespace engine
