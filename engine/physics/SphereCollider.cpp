/*
 * Builds a Bullet sphere from the radius and world scale, and reports radius changes through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const Vector3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(radius_ * std::max({s.x, s.y, s.z}));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

}  // namespace engine
