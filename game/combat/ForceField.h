#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

/// A trigger volume that, every physics step, cancels the horizontal velocity of each body inside and
/// gives it a horizontal impulse proportional to its offset from the centre.
class ForceField : public engine::Behaviour {
public:
    float _force = 0;
    engine::Ref<engine::Transform> _transform;

    void Start() override { _transform = transform(); }
    void OnTriggerEnter(engine::Collider& other) override { Pull(other); }
    void OnTriggerStay(engine::Collider& other) override { Pull(other); }

    static void Describe(engine::TypeBuilder<ForceField>& type);

private:
    void Pull(engine::Collider& other);
};
