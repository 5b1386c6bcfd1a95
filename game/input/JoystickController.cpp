/*
 * Shows the knob while the main touch pad is pressed and keeps it within the ring. Start
 * subscribes to the pad's three events; from then on a press shows and places ring and knob, a
 * drag moves the knob, and the release hides both. The press position kept in joystickCenter links
 * the down handler to the drags that follow it.
 */
#include "game/input/JoystickController.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vec2.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBaseController.h"
#include "game/input/TouchPad.h"

namespace Tindle::Runtime::InterfaceSystem {

using engine::RectLayout;
using engine::Vector2;

void JoystickController::Awake() {
    renderer->SetAlpha(0);
    rectTransform->anchoredPosition = Vector2{0, 0};
}

void JoystickController::Start() {
    Orbel::InputSystem::TouchPad* pad = Orbel::InputSystem::InputManager::Instance()->MainTouchPad();
    pad->onDown.AddListener(this, &JoystickController::DownHandler);
    pad->onDrag.AddListener(this, &JoystickController::DragHandler);
    pad->onUp.AddListener(this, &JoystickController::UpHandler);
}

void JoystickController::DownHandler(engine::PointerEventData& eventData) {
    renderer->SetAlpha(1);
    joysticBase->Cull(false);
    joystickCenter = eventData.position;
    // The ring moves first, because the knob takes its place from the ring's pivot read back
    // below.
    joysticBase->Move(eventData.position);
    const engine::Vector3 ring = joysticBase->Position();
    RectLayout::SetScreenPivot(*rectTransform, Vector2(ring.x, ring.y));
}

void JoystickController::DragHandler(engine::PointerEventData& eventData) {
    const Vector2 offset = eventData.position - joystickCenter;
    if (engine::Vec2::SqrMagnitude(offset) < joysticBase->SqrRadius()) {
        RectLayout::SetScreenPivot(*rectTransform, eventData.position);
        return;
    }
    // On or past the edge only the direction is kept. With centre (100,100), radius 50 and the
    // finger at (180,160), the offset (80,60) gives cos 0.8 and sin 0.6, so the knob stops at
    // (140,130).
    const float angle = std::atan2(offset.y, offset.x);
    const float radius = joysticBase->Radius();
    RectLayout::SetScreenPivot(*rectTransform, joystickCenter + radius * Vector2(std::cos(angle), std::sin(angle)));
}

void JoystickController::UpHandler(engine::PointerEventData&) {
    renderer->SetAlpha(0);
    joysticBase->Cull(true);
}

void JoystickController::Describe(engine::TypeBuilder<JoystickController>& type) {
    type.Base<engine::Behaviour>()
        .Field("renderer", &JoystickController::renderer)
        .Field("rectTransform", &JoystickController::rectTransform)
        .Field("joysticBase", &JoystickController::joysticBase);
}

}  // namespace Tindle::Runtime::InterfaceSystem
