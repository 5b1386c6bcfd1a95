/*
 * Reveals a panel when the level ends in a win and turns a click on it into a delayed move to the
 * next level. Awake finds the panel child, Start subscribes, and a one-way flag lets a single
 * click through.
 */
#include "game/ui/UWin.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneManager.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/ui/PanelButton.h"

void UWin::Awake() { winObj = transform()->GetChild(0)->gameObject(); }

void UWin::Start() {
    stageManager = _GameManager::stageManager();
    stageManager->OnLevelEndEvent.AddListener(this, &UWin::OnLevelEnd);
}

void UWin::OnLevelEnd(bool ifVictory) {
    if (ifVictory) winObj->SetActive(true);
}

void UWin::OnWinButtonClick() {
    // Without this guard two quick clicks would raise the level counter twice and skip a level.
    if (clicked_) return;
    clicked_ = true;
    Invoke("OnWinButtonClickDelayed", &UWin::OnWinButtonClickDelayed, PanelButton::delay);
}

void UWin::OnWinButtonClickDelayed() {
    // Raised before the load, so the new scene already reads the new value: from 0 it becomes 1,
    // which ULevelNumber shows as "2".
    ++_GameManager::currentLevel;
    engine::SceneManager::LoadScene(PanelButton::gameplayScene);
}

void UWin::Describe(engine::TypeBuilder<UWin>& type) {
    type.Base<engine::Behaviour>().Method("OnWinButtonClick", &UWin::OnWinButtonClick).Check(BootstrapChecks::RequireBootstrapInScene);
}
