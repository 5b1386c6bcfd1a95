#pragma once
#include "engine/core/Behaviour.h"

/// Marks its object as the tutorial hint of the match, which the steering joystick hides at the first press.
class UTutorial : public engine::Behaviour {
public:
    void Awake() override;
};
