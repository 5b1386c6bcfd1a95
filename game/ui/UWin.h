#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class StageManager;

/// The win panel: shows its first child on a win; its button moves on to the next level. The object
/// itself must start active (it subscribes before its first frame); the panel child starts hidden.
class UWin : public engine::Behaviour {
public:
    engine::Ref<StageManager> stageManager;
    engine::Ref<engine::GameObject> winObj;

    void Awake() override;
    void Start() override;
    void OnLevelEnd(bool ifVictory);
    /// Bound to the panel's button; takes one click per panel, later ones before the reload do nothing.
    void OnWinButtonClick();
    /// Raises the level counter, then reloads the gameplay scene.
    void OnWinButtonClickDelayed();

    static void Describe(engine::TypeBuilder<UWin>& type);

private:
    bool clicked_ = false;
};
