#pragma once
#include <map>
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "game/bootstrap/SceneSingleton.h"
#include "game/input/PointerEventTriggerType.h"

namespace Orbel::InputSystem {

class PointerEventTrigger;
class TouchPad;

/// The scene's input hub: one subscription point per kind of pointer event on the screen-covering
/// element, and the main touch pad.
class InputManager : public SceneSingleton<InputManager> {
public:
    /// A subscription point for one kind of pointer event. The dispatcher's events drop it once it is
    /// gone (its life token expires with it).
    class Entry {
    public:
        engine::Event<engine::PointerEventData&> callback;
        void OnTrigger(engine::PointerEventData& eventData) {
            if (callback.HasListeners()) callback.Invoke(eventData);
        }
        std::weak_ptr<const void> LifeToken() const { return token_; }

    private:
        std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
    };

    engine::Ref<TouchPad> mainTouchPad;
    engine::Ref<PointerEventTrigger> eventTrigger;
    std::map<PointerEventTriggerType, std::unique_ptr<Entry>> inputTriggers;

    TouchPad* MainTouchPad() const { return mainTouchPad.get(); }
    Entry& operator[](PointerEventTriggerType eventId) { return *inputTriggers.at(eventId); }

    /// Registers the instance and rebuilds the dispatcher's entries, one per kind. A refused duplicate
    /// touches nothing before it goes. Throws when there is no dispatcher to hook.
    void Awake() override;

    static void Describe(engine::TypeBuilder<InputManager>& type);
};

}  // namespace Orbel::InputSystem
