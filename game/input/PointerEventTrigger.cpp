#include "game/input/PointerEventTrigger.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::InputSystem {

std::vector<PointerEventTrigger::Entry>& PointerEventTrigger::delegates() {
    if (!m_Delegates) m_Delegates = std::make_unique<std::vector<Entry>>();
    return *m_Delegates;
}

void PointerEventTrigger::Execute(PointerEventTriggerType id, engine::PointerEventData& eventData) {
    const size_t count = delegates().size();
    for (size_t i = 0; i < count; ++i) {
        // The callback is held by pointer, so it stays put even if a listener adds entries meanwhile.
        PointerTriggerEvent* callback = (*m_Delegates)[i].eventID == id ? (*m_Delegates)[i].callback.get() : nullptr;
        if (callback) callback->Invoke(eventData);
    }
}

void PointerEventTrigger::Describe(engine::TypeBuilder<PointerEventTrigger>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::InputSystem
