#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class StageManager;

/// The lose panel: shows its first child on a loss; its button plays the same level again. The object
/// itself must start active (it subscribes before its first frame); the panel child starts hidden.
class ULose : public engine::Behaviour {
public:
    engine::Ref<StageManager> stageManager;
    engine::Ref<engine::GameObject> loseObj;

    void Awake() override;
    void Start() override;
    void OnLevelEnd(bool ifVictory);
    /// Bound to the panel's button; takes one click per panel, later ones before the reload do nothing.
    void OnLoseButtonClick();
    /// Reloads the gameplay scene, the level counter unchanged.
    void OnLoseButtonClickDelayed();

    static void Describe(engine::TypeBuilder<ULose>& type);

private:
    bool clicked_ = false;
};
