#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"
#include "engine/joystick/Joystick.h"

class StageManager;
class StageProgressManager;

/// The steering joystick of the match: shown under the finger wherever it presses the touch area, hidden
/// on release; every frame it writes its direction into the match progress. It hides the tutorial hint
/// at a press and switches itself off for good when the level ends.
class FloatingJoystick : public engine::Joystick {
public:
    engine::Ref<StageManager> stageManager;
    engine::Ref<StageProgressManager> stageProgressManager;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FloatingJoystick>& type);

private:
    void OnLevelEnd(bool ifVictory);
};
