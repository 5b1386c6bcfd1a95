/*
 * Packages the touch input components as an engine module named "input". InputModule only returns
 * the description, with the registration function in it; types are registered when that function
 * is called with a registry.
 */
#include "game/input/InputModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/input/BackgroundController.h"
#include "game/input/FloatingJoystick.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBaseController.h"
#include "game/input/JoystickController.h"
#include "game/input/NonDrawingGraphic.h"
#include "game/input/PointerEventTrigger.h"
#include "game/input/TouchPad.h"

namespace {
// The unnamed namespace keeps this apart from the global function of the same name and signature;
// including InputTypes.h here would make the name ambiguous.
void RegisterInputTypes(engine::TypeRegistry& r) {
    using namespace Orbel::InputSystem;
    using namespace Tindle::Runtime::InterfaceSystem;
    r.Component<FloatingJoystick>("FloatingJoystick");
    r.Component<PointerEventTrigger>("PointerEventTrigger");
    r.Component<TouchPad>("TouchPad");
    r.Component<InputManager>("InputManager");
    r.Component<NonDrawingGraphic>("NonDrawingGraphic");
    r.Component<BackgroundController>("BackgroundController");
    r.Component<JoystickBaseController>("JoystickBaseController");
    r.Component<JoystickController>("JoystickController");
}
}  // namespace

engine::EngineModule InputModule() { return {"input", RegisterInputTypes, nullptr}; }
