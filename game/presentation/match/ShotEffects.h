#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

/// Beside a bullet: reports the shot to MatchEffects where the bullet leaves the muzzle.
class ShotEffects : public engine::Behaviour {
public:
    void Start() override;

    static void Describe(engine::TypeBuilder<ShotEffects>& type);
};
