#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

/// The retry control of the HUD: it disappears when the match ends. What it does when used is bound
/// on its button in the scene.
class URetry : public engine::Behaviour {
public:
    void Awake() override;
    void OnLevelEnd(bool isVictory);

    static void Describe(engine::TypeBuilder<URetry>& type);
};
