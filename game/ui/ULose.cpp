/*
 * Turns the end-of-level event into a visible panel on a loss, and a click on that panel into a
 * delayed scene load. Awake looks up the panel child, Start subscribes, and the click passes a
 * one-way flag before the load is scheduled.
 */
#include "game/ui/ULose.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneManager.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/ui/PanelButton.h"

void ULose::Awake() { loseObj = transform()->GetChild(0)->gameObject(); }

void ULose::Start() {
    stageManager = _GameManager::stageManager();
    stageManager->OnLevelEndEvent.AddListener(this, &ULose::OnLevelEnd);
}

void ULose::OnLevelEnd(bool ifVictory) {
    if (!ifVictory) loseObj->SetActive(true);
}

void ULose::OnLoseButtonClick() {
    // The flag is not cleared again, so a second click during the delay cannot schedule a second
    // load.
    if (clicked_) return;
    clicked_ = true;
    Invoke("OnLoseButtonClickDelayed", &ULose::OnLoseButtonClickDelayed, PanelButton::delay);
}

void ULose::OnLoseButtonClickDelayed() { engine::SceneManager::LoadScene(PanelButton::gameplayScene); }

void ULose::Describe(engine::TypeBuilder<ULose>& type) {
    type.Base<engine::Behaviour>().Method("OnLoseButtonClick", &ULose::OnLoseButtonClick).Check(BootstrapChecks::RequireBootstrapInScene);
}
