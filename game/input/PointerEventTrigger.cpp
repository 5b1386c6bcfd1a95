/*
 * Routes a pointer event to the callbacks registered for its kind, working from a snapshot so that
 * listeners can edit the list during a raise.
 */
#include "game/input/PointerEventTrigger.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::InputSystem {

std::vector<PointerEventTrigger::Entry>& PointerEventTrigger::delegates() {
    if (!m_Delegates) m_Delegates = std::make_unique<std::vector<Entry>>();
    return *m_Delegates;
}

void PointerEventTrigger::Execute(PointerEventTriggerType id, engine::PointerEventData& eventData) {
    // Weak pointers let an entry removed by an earlier callback expire and be skipped, unless
    // something else still owns its event.
    std::vector<std::weak_ptr<PointerTriggerEvent>> due;
    for (const Entry& entry : delegates())
        if (entry.eventID == id) due.push_back(entry.callback);
    // An entry's event lives while its list holds it, and through its own raise.
    for (const auto& weak : due)
        if (const std::shared_ptr<PointerTriggerEvent> callback = weak.lock()) callback->Invoke(eventData);
}

void PointerEventTrigger::Describe(engine::TypeBuilder<PointerEventTrigger>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::InputSystem
