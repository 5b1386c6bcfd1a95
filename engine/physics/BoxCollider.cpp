/*
 * Turns a size in local space into a Bullet box at a given world scale. A new size goes through
 * ShapeChanged, which tells the physics world of it if the collider is registered.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    size_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    // Bullet takes half extents, and abs keeps them from going negative under a mirrored scale:
    // size (2, 1, 1) at scale (-3, 1, 1) gives (3, 0.5, 0.5).
    return MakeBox(glm::abs(size_ * scale) * 0.5f);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeBox(const Vector3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(bt::ToBt(halfExtents));
    // Bullet keeps the margin inside the box; a thin box needs a thinner margin.
    const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // The cap is half the smallest half extent: 0.02 allows a margin of at most 0.01.
    box->setMargin(std::min(box->getMargin(), smallest * 0.5f));
    return box;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

}  // namespace engine
