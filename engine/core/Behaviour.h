#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {

class Collider;

/// A component that can be switched on and off and takes part in the frame. Switching it off stops only
/// Update, LateUpdate and FixedUpdate; its delayed calls and routines go on and die with the component.
/// The step methods are public so the engine can tell at compile time which types override them:
/// only those are visited each frame.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    Behaviour* AsBehaviour() override { return this; }
    /// The StepBits of the methods this behaviour's type overrides.
    unsigned stepMask() const { return stepMask_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Whether the behaviour wants trigger messages now (only asked of types that override one). The
    /// physics world asks at every trigger step, and again before each message: a behaviour that does not
    /// want them gets none, and a pair of colliders is tested and followed only while the object of one of
    /// them has a behaviour that wants them. So one that starts wanting gets OnTriggerEnter at the next
    /// step for what it already touches, and one that stops gets no OnTriggerExit (see TriggerTracker).
    virtual bool WantsTriggerMessages() const { return true; }

    /// A method of a behaviour type, called on the behaviour itself.
    using Method = void (Behaviour::*)();

    /// Calls `method` after `delay` seconds of game time; `name` is the key for CancelInvoke/IsInvoking.
    template <class T>
    void Invoke(const std::string& name, void (T::*method)(), float delay) {
        InvokeCall(name, static_cast<Method>(method), delay, -1);
    }
    /// As Invoke, then again every `rate` seconds until cancelled.
    template <class T>
    void InvokeRepeating(const std::string& name, void (T::*method)(), float delay, float rate) {
        InvokeCall(name, static_cast<Method>(method), delay, rate);
    }
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    /// Runs the routine at once up to its first wait, then lets the scheduler resume it.
    void StartCoroutine(const std::string& name, Routine routine);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

protected:
    /// Registration with the engine's systems (see ComponentRegistry.h): the world calls Enlist just
    /// before OnEnable and Delist just after OnDisable. Engine kinds override them; game code need not.
    virtual void Enlist() {}
    virtual void Delist() {}
    /// Adds this component to (removes it from) the registry of kind K, one of its own types.
    template <class K>
    void EnlistAs() {
        ComponentRegistry<K>::Of(gameObject()->world()).Add(static_cast<K&>(*this));
    }
    template <class K>
    void DelistAs() {
        ComponentRegistry<K>::Of(gameObject()->world()).Remove(static_cast<K&>(*this));
    }

private:
    friend class World;
    friend class Scheduler;
    void InvokeCall(const std::string& name, Method method, float delay, float rate);

    bool enabled_ = true;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable sent and OnDisable not yet
    bool stepping_ = false;        // started, enabled and active in hierarchy: in the world's step lists
    uint32_t scheduledEntries_ = 0;  // the scheduler's entries that this behaviour owns
    unsigned stepMask_ = 0;
};

}  // namespace engine
