#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// HUD label with the 1-based number of the level being played, written once at creation; its parent
/// hides when the match ends.
class ULevelNumber : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txt;

    void Awake() override;
    void OnLevelEnd(bool isVictory);

    static void Describe(engine::TypeBuilder<ULevelNumber>& type);
};
