/*
 * Supplies the engine with the "hud" module, which registers the HUD, result panel and save notice
 * components by name.
 */
#include "game/ui/HudModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/ui/SaveProblemNotice.h"
#include "game/ui/UEnemyNumber.h"
#include "game/ui/ULevelNumber.h"
#include "game/ui/ULose.h"
#include "game/ui/URetry.h"
#include "game/ui/UTutorial.h"
#include "game/ui/UWin.h"

namespace {
void RegisterHudTypes(engine::TypeRegistry& r) {
    r.Component<UEnemyNumber>("UEnemyNumber");
    r.Component<ULevelNumber>("ULevelNumber");
    r.Component<URetry>("URetry");
    r.Component<UTutorial>("UTutorial");
    r.Component<UWin>("UWin");
    r.Component<ULose>("ULose");
    r.Component<SaveProblemNotice>("SaveProblemNotice");
}
}  // namespace

// The third entry, where ServicesModule passes its reset of statics, is null because this module
// supplies no such function.
engine::EngineModule HudModule() { return {"hud", RegisterHudTypes, nullptr}; }
