#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box of `size` around `center`.
class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& value);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    /// A Bullet box with these half extents and a collision margin that fits inside it.
    static std::unique_ptr<btCollisionShape> MakeBox(const Vector3& halfExtents);

    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
