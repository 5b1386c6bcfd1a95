#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center` along the local X, Y or Z axis (`direction` 0, 1, 2); `height` is the
/// whole length including both caps, at least twice the radius.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    void SetDirection(int value);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
