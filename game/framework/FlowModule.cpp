/*
 * Registers the windows, the game flow and the camera components by name, and pairs that step with
 * the reset of the game flow's statics. FlowModule itself registers nothing: it returns the two
 * functions for its caller to run.
 */
#include "game/framework/FlowModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraUnit.h"
#include "game/cameras/CamerasManager.h"
#include "game/framework/GameManager.h"
#include "game/ui/windows/ResultWindowEffects.h"
#include "game/ui/windows/WindowManager.h"
#include "game/ui/windows/Window_Gameplay.h"
#include "game/ui/windows/Window_Menu.h"
#include "game/ui/windows/Window_Result.h"

namespace {
void RegisterFlowTypes(engine::TypeRegistry& r) {
    using namespace Orbel::WindowsManager;
    using namespace Orbel::CameraSystem;
    using namespace Orbel::Visual::Cameras;
    r.Component<WindowBase>("WindowBase");  // first: the windows take its fields
    r.Component<Window_Menu>("Window_Menu");
    r.Component<Window_Gameplay>("Window_Gameplay");
    r.Component<Window_Result>("Window_Result");
    r.Component<ResultWindowEffects>("ResultWindowEffects");
    r.Component<WindowManager>("WindowManager");
    r.Component<GameManager>("GameManager");
    r.Component<CameraManager>("CameraManager");
    r.Component<CamerasManager>("CamerasManager");
    r.Component<CameraUnit>("CameraUnit");
}
}  // namespace

// GameManager's reset is the only one handed over, so resettable statics added to another type
// registered here must be wired in as well.
engine::EngineModule FlowModule() { return {"flow", RegisterFlowTypes, GameManager::ResetStatics}; }
