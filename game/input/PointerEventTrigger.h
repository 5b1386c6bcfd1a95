/*
 * Turns the engine's eleven pointer interfaces into one list of entries that can be edited at run
 * time. Each handler only calls Execute with its own kind, which is matched against the entries'
 * eventID to find the callbacks to invoke. Callers reach the list through triggers() or
 * delegates(), and several entries may share a kind.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/PointerEventData.h"
#include "game/input/PointerEventTriggerType.h"

namespace Orbel::InputSystem {

/// Hears every pointer event on its interface element and passes each to the entries of its kind.
class PointerEventTrigger : public engine::Behaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler,
                            public engine::IDragHandler,
                            public engine::IDropHandler,
                            public engine::IScrollHandler,
                            public engine::IInitializePotentialDragHandler,
                            public engine::IBeginDragHandler,
                            public engine::IEndDragHandler {
public:
    using PointerTriggerEvent = engine::Event<engine::PointerEventData&>;

    /// One kind of event and what to call for it.
    struct Entry {
        // A new entry listens to clicks until its kind is set; the default is not the enum's zero
        // value, which is PointerEnter.
        PointerEventTriggerType eventID = PointerEventTriggerType::PointerClick;
        // Shared so that Execute can hold weak pointers to it: removing the entry drops this
        // owner, and a raise in progress then skips the event if it was not yet reached. Copies of
        // an entry share one event, so a listener added through one copy is heard through the
        // other.
        std::shared_ptr<PointerTriggerEvent> callback = std::make_shared<PointerTriggerEvent>();
    };

    // Another name for the same list, so a change through either accessor is seen by both.
    std::vector<Entry>& triggers() { return delegates(); }
    // Creates the list when it is missing, so the reference is valid even before an entry exists.
    // Adding entries may reallocate the vector, so references to its elements must not be kept
    // across an addition.
    std::vector<Entry>& delegates();

    void OnPointerEnter(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::PointerExit, eventData); }
    void OnPointerDown(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::PointerDown, eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::PointerUp, eventData); }
    void OnPointerClick(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::PointerClick, eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::Drag, eventData); }
    void OnDrop(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::Drop, eventData); }
    void OnScroll(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::Scroll, eventData); }
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override {
        Execute(PointerEventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::BeginDrag, eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { Execute(PointerEventTriggerType::EndDrag, eventData); }

    static void Describe(engine::TypeBuilder<PointerEventTrigger>& type);

private:
    /// Raises the callback of every entry of this kind, in list order, among the entries present at the
    /// start and not removed meanwhile; listeners may change the list in any way.
    void Execute(PointerEventTriggerType id, engine::PointerEventData& eventData);

    // Null until delegates() has run, so read the list through that method.
    std::unique_ptr<std::vector<Entry>> m_Delegates;  // created on first access
};

}  // namespace Orbel::InputSystem
