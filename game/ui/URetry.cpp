#include "game/ui/URetry.h"

#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

void URetry::Awake() { _GameManager::stageManager()->OnLevelEndEvent.AddListener(this, &URetry::OnLevelEnd); }

void URetry::OnLevelEnd(bool) { gameObject()->SetActive(false); }
