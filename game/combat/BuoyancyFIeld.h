#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

/// A trigger volume that pushes the bodies inside along a direction, harder the longer bodies stay, and
/// damps a body's velocity as it leaves. The growth is one value per volume, shared by all bodies inside.
class BuoyancyFIeld : public engine::Behaviour {
public:
    float _buoyancyForce = 0;
    float _time = 1.5f;
    engine::Vector3 _buoyancyVector{0, 1, 0};

    void OnTriggerEnter(engine::Collider& other) override { Push(other); }
    void OnTriggerStay(engine::Collider& other) override { Push(other); }
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<BuoyancyFIeld>& type);

private:
    void Push(engine::Collider& other);
};
