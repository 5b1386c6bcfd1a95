/*
 * Places and shows the base of the on-screen joystick and tells the main touch pad how large it
 * is. Positions passed to Move and returned by Position are screen pivots, while AnchoredPosition
 * returns the rectangle's own anchored value. The radius is measured once in Start, so later
 * changes of scale or size do not reach the touch pad.
 */
#include "game/input/JoystickBaseController.h"

#include <stdexcept>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputManager.h"
#include "game/input/TouchPad.h"

namespace Tindle::Runtime::InterfaceSystem {

using engine::RectLayout;

engine::Vector3 JoystickBaseController::Position() const {
    const engine::Vector2 pivot = RectLayout::ScreenPivot(*rectTransform);
    return {pivot.x, pivot.y, 0};
}

engine::Vector2 JoystickBaseController::AnchoredPosition() const { return rectTransform->anchoredPosition; }

// Hides through alpha alone, so the object stays active.
void JoystickBaseController::Cull(bool cull) { renderer->SetAlpha(cull ? 0.0f : 1.0f); }

void JoystickBaseController::Move(engine::Vector2 position) { RectLayout::SetScreenPivot(*rectTransform, position); }

void JoystickBaseController::Awake() { Cull(true); }

void JoystickBaseController::Start() {
    // Half the height in screen units: a scale of 2 and a height of 150 give 150.
    Radius_ = RectLayout::ScaleFactorOf(*rectTransform) * rectTransform->sizeDelta.y * 0.5f;
    SqrRadius_ = Radius_ * Radius_;
    // InputManager registers itself in its Awake, so the lookup waits until Start.
    const auto* hub = Orbel::InputSystem::InputManager::Instance();
    if (!hub || !hub->MainTouchPad())
        throw std::runtime_error("JoystickBaseController on \"" + name() +
                                 "\" needs an InputManager with a mainTouchPad in the scene");
    hub->MainTouchPad()->SetRadius(Radius_);
}

void JoystickBaseController::Describe(engine::TypeBuilder<JoystickBaseController>& type) {
    type.Base<engine::Behaviour>().Field("renderer", &JoystickBaseController::renderer).Field("rectTransform", &JoystickBaseController::rectTransform);
}

}  // namespace Tindle::Runtime::InterfaceSystem
