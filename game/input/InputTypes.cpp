/*
 * Registers the touch input components with their bases and fields spelled out in one place. The
 * field lists of InputManager, BackgroundController and JoystickBaseController also stand in those
 * classes' Describe methods, so a renamed or added field has to be changed in both. Values that
 * components work out at run time are left out.
 */
#include "game/input/InputTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/input/BackgroundController.h"
#include "game/input/FloatingJoystick.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBaseController.h"
#include "game/input/JoystickController.h"
#include "game/input/NonDrawingGraphic.h"
#include "game/input/PointerEventTrigger.h"
#include "game/input/TouchPad.h"

void RegisterInputTypes(engine::TypeRegistry& r) {
    using namespace Orbel::InputSystem;
    using namespace Tindle::Runtime::InterfaceSystem;
    using engine::Behaviour;
    // The two manager references are not listed, because Start overwrites them.
    r.Component<FloatingJoystick>("FloatingJoystick").Base<engine::Joystick>();
    // Its trigger list is not a field here; InputManager::Awake clears and rebuilds it.
    r.Component<PointerEventTrigger>("PointerEventTrigger").Base<Behaviour>();
    r.Component<TouchPad>("TouchPad")
        .Base<Behaviour>()
        .Field("axesToUse", &TouchPad::axesToUse)
        .Field("controlStyle", &TouchPad::controlStyle)
        .Field("horizontalAxisName", &TouchPad::horizontalAxisName)
        .Field("verticalAxisName", &TouchPad::verticalAxisName)
        .Field("Xsensitivity", &TouchPad::Xsensitivity)
        .Field("Ysensitivity", &TouchPad::Ysensitivity);
    // inputTriggers is left out, as Awake creates its entries.
    r.Component<InputManager>("InputManager")
        .Base<Behaviour>()
        .Field("mainTouchPad", &InputManager::mainTouchPad)
        .Field("eventTrigger", &InputManager::eventTrigger);
    r.Component<NonDrawingGraphic>("NonDrawingGraphic").Base<engine::Graphic>();
    // All three references may stay empty, since Awake then searches for them.
    r.Component<BackgroundController>("BackgroundController")
        .Base<Behaviour>()
        .Field("renderer", &BackgroundController::renderer)
        .Field("collider", &BackgroundController::collider)
        .Field("camera", &BackgroundController::camera);
    // The radius is not listed, because Start derives it from the rectangle.
    r.Component<JoystickBaseController>("JoystickBaseController")
        .Base<Behaviour>()
        .Field("renderer", &JoystickBaseController::renderer)
        .Field("rectTransform", &JoystickBaseController::rectTransform);
    r.Component<JoystickController>("JoystickController")
        .Base<Behaviour>()
        .Field("renderer", &JoystickController::renderer)
        .Field("rectTransform", &JoystickController::rectTransform)
        .Field("joysticBase", &JoystickController::joysticBase);
}
