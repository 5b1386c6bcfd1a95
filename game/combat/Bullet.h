#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

class Unit;

/// A homing bullet: flies at its target, takes hit points off it on arrival and vanishes. When the
/// target dies in flight, it flies on to the last recorded position and vanishes there.
class Bullet : public engine::Behaviour {
public:
    float speed = 50;
    int32_t damage = 1;
    engine::Ref<Unit> targetUnit;
    engine::Vector3 targetPos{0, 0, 0};

    void SetTarget(Unit* target);
    void Update() override;

    static void Describe(engine::TypeBuilder<Bullet>& type);
};
