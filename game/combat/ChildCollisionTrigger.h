#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Collider;
}

/// Re-publishes the contacts of the trigger volume on its own object, so a component elsewhere (the
/// parent) can react to them. It takes contacts only while one of its events has a listener, so a
/// volume nobody listens to costs the physics nothing; a listener added while the volume already touches
/// something hears of it as an enter at the next step.
class ChildCollisionTrigger : public engine::Behaviour {
public:
    using TriggerEvent = engine::Event<engine::Collider&>;
    TriggerEvent OnTriggerEnterEvent;
    TriggerEvent OnTriggerStayEvent;
    TriggerEvent OnTriggerExitEvent;

    void OnTriggerEnter(engine::Collider& other) override { OnTriggerEnterEvent.Invoke(other); }
    void OnTriggerStay(engine::Collider& other) override { OnTriggerStayEvent.Invoke(other); }
    void OnTriggerExit(engine::Collider& other) override { OnTriggerExitEvent.Invoke(other); }
    bool WantsTriggerMessages() const override {
        return OnTriggerEnterEvent.HasListeners() || OnTriggerStayEvent.HasListeners() || OnTriggerExitEvent.HasListeners();
    }

    static void Describe(engine::TypeBuilder<ChildCollisionTrigger>& type);
};
