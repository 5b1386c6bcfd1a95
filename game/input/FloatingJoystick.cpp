/*
 * Turns presses on the touch area into a steering direction that Update hands to the match
 * progress each frame. Start fetches both managers, so it has to run before the first press or
 * update. The background is visible only between an accepted press and its release. The end of a
 * level deactivates the whole object, whatever the result was.
 */
#include "game/input/FloatingJoystick.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

void FloatingJoystick::Start() {
    engine::Joystick::Start();
    background->gameObject()->SetActive(false);
    stageManager = _GameManager::stageManager();
    stageProgressManager = _GameManager::stageProgressManager();
    stageManager->OnLevelEndEvent.AddListener(this, &FloatingJoystick::OnLevelEnd);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (!AcceptsPress()) return;
    // Moved before it is shown, so it does not appear at the previous press position.
    background->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
    background->gameObject()->SetActive(true);
    engine::Joystick::OnPointerDown(eventData);
    // There may be no tutorial hint, hence the null test.
    if (engine::GameObject* hint = stageProgressManager->tutorialObj()) hint->SetActive(false);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    // Any other pointer's release leaves the joystick shown.
    if (!IsHeldBy(eventData)) return;
    background->gameObject()->SetActive(false);
    engine::Joystick::OnPointerUp(eventData);
}

void FloatingJoystick::Update() { stageProgressManager->SetCurrentJoystickDirection(Direction()); }

void FloatingJoystick::OnLevelEnd(bool /*ifVictory*/) { gameObject()->SetActive(false); }

void FloatingJoystick::Describe(engine::TypeBuilder<FloatingJoystick>& type) { type.Base<engine::Joystick>(); }
