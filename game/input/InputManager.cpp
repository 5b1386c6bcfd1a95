/*
 * Connects the pointer dispatcher to one Entry per event kind, so other code can subscribe by kind
 * through operator[]. Awake fills both the dispatcher's list and the map, so subscribing has to
 * wait until it has run.
 */
#include "game/input/InputManager.h"

#include <array>
#include <stdexcept>

#include "engine/assets/TypeBuilder.h"
#include "game/input/PointerEventTrigger.h"
#include "game/input/TouchPad.h"

namespace Orbel::InputSystem {

namespace {
// A kind left out here gets no entry, and operator[] then throws std::out_of_range for it.
constexpr std::array kAllKinds{
    PointerEventTriggerType::PointerEnter, PointerEventTriggerType::PointerExit,  PointerEventTriggerType::PointerDown,
    PointerEventTriggerType::PointerUp,    PointerEventTriggerType::PointerClick, PointerEventTriggerType::Drag,
    PointerEventTriggerType::Drop,         PointerEventTriggerType::Scroll,       PointerEventTriggerType::InitializePotentialDrag,
    PointerEventTriggerType::BeginDrag,    PointerEventTriggerType::EndDrag,
};
}  // namespace

void InputManager::Awake() {
    SceneSingleton<InputManager>::Awake();
    if (Instance() != this) return;
    if (!eventTrigger)
        throw std::runtime_error("InputManager on \"" + name() + "\" has no eventTrigger: the touch hub cannot hear the screen");
    std::vector<PointerEventTrigger::Entry>& triggers = eventTrigger->triggers();
    // Whatever the dispatcher held before is discarded.
    triggers.clear();
    for (PointerEventTriggerType kind : kAllKinds) {
        auto entry = std::make_unique<Entry>();
        // This reference is used only within the current pass, since a later emplace_back may move
        // the elements.
        PointerEventTrigger::Entry& trigger = triggers.emplace_back();
        trigger.eventID = kind;
        trigger.callback->AddListener(entry.get(), &Entry::OnTrigger);
        // Moving the unique_ptr leaves the Entry at the same address, so the listener added above
        // stays valid.
        inputTriggers[kind] = std::move(entry);
    }
}

void InputManager::Describe(engine::TypeBuilder<InputManager>& type) {
    type.Base<engine::Behaviour>().Field("mainTouchPad", &InputManager::mainTouchPad).Field("eventTrigger", &InputManager::eventTrigger);
}

}  // namespace Orbel::InputSystem
