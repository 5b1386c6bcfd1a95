/*
 * Registers the HUD and result panel components under their scene names, each on top of Behaviour.
 */
#include "game/ui/HudTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "game/ui/UEnemyNumber.h"
#include "game/ui/ULevelNumber.h"
#include "game/ui/ULose.h"
#include "game/ui/URetry.h"
#include "game/ui/UTutorial.h"
#include "game/ui/UWin.h"

void RegisterHudTypes(engine::TypeRegistry& r) {
    using engine::Behaviour;
    r.Component<UEnemyNumber>("UEnemyNumber").Base<Behaviour>();
    r.Component<ULevelNumber>("ULevelNumber").Base<Behaviour>();
    r.Component<URetry>("URetry").Base<Behaviour>();
    r.Component<UTutorial>("UTutorial").Base<Behaviour>();
    // The handler is registered by name as well, so the name must stay as scene files spell it.
    r.Component<UWin>("UWin").Base<Behaviour>().Method("OnWinButtonClick", &UWin::OnWinButtonClick);
    r.Component<ULose>("ULose").Base<Behaviour>().Method("OnLoseButtonClick", &ULose::OnLoseButtonClick);
}
