/*
 * Keeps a HUD text equal to the count of enemies still needed for the win, as held by the match
 * progress. Awake finds the text and subscribes, Start writes the first value, and after that a
 * kill event rewrites it, so nothing is polled per frame.
 */
#include "game/ui/UEnemyNumber.h"

#include <string>

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

void UEnemyNumber::Awake() {
    stageProgressManager = _GameManager::stageProgressManager();
    txt = GetComponent<engine::Text>();
    stageProgressManager->OnKilledEnemyEvent.AddListener(this, &UEnemyNumber::UpdateEnemyNumberText);
    _GameManager::stageManager()->OnLevelEndEvent.AddListener(this, &UEnemyNumber::OnLevelEnd);
}

void UEnemyNumber::Start() { UpdateEnemyNumberText(); }

void UEnemyNumber::UpdateEnemyNumberText() { txt->text = std::to_string(stageProgressManager->enemyNumberToWin()); }

// The outcome is ignored: on a win or a loss the whole parent goes, not just this text.
void UEnemyNumber::OnLevelEnd(bool) { transform()->parent()->gameObject()->SetActive(false); }

void UEnemyNumber::Describe(engine::TypeBuilder<UEnemyNumber>& type) {
    type.Base<engine::Behaviour>().Check(BootstrapChecks::RequireBootstrapInScene);
}
