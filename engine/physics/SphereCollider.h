#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center`; the largest axis of the world scale scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
