/*
 * Takes its own object off the screen at the end of the level; Awake subscribes, and the handler
 * ignores whether the level was won.
 */
#include "game/ui/URetry.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

void URetry::Awake() { _GameManager::stageManager()->OnLevelEndEvent.AddListener(this, &URetry::OnLevelEnd); }

void URetry::OnLevelEnd(bool) { gameObject()->SetActive(false); }

void URetry::Describe(engine::TypeBuilder<URetry>& type) { type.Base<engine::Behaviour>().Check(BootstrapChecks::RequireBootstrapInScene); }
