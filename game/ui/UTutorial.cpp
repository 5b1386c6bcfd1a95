#include "game/ui/UTutorial.h"

#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

void UTutorial::Awake() { _GameManager::stageProgressManager()->SetTutorialObj(gameObject()); }
