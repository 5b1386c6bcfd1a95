/*
 * Registers its own game object with the match progress during Awake, so the hint needs no lookup
 * by name, and keeps no state.
 */
#include "game/ui/UTutorial.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

void UTutorial::Awake() { _GameManager::stageProgressManager()->SetTutorialObj(gameObject()); }

void UTutorial::Describe(engine::TypeBuilder<UTutorial>& type) {
    type.Base<engine::Behaviour>().Check(BootstrapChecks::RequireBootstrapInScene);
}
