#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StageProgressManager;

/// HUD label with the number of bot rafts still to defeat; its parent hides when the match ends.
class UEnemyNumber : public engine::Behaviour {
public:
    /// Starts after the match progress, which copies the level's count in its own Start.
    static constexpr int ExecutionOrder = 10;

    engine::Ref<StageProgressManager> stageProgressManager;
    engine::Ref<engine::Text> txt;

    void Awake() override;
    void Start() override;
    void UpdateEnemyNumberText();
    void OnLevelEnd(bool isVictory);

    static void Describe(engine::TypeBuilder<UEnemyNumber>& type);
};
