#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

/// Marks its object as the tutorial hint of the match, which the steering joystick hides at the first press.
class UTutorial : public engine::Behaviour {
public:
    void Awake() override;

    static void Describe(engine::TypeBuilder<UTutorial>& type);
};
