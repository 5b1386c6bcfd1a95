/*
 * Passes a behaviour's requests on: switching goes to its object's world, while delayed calls and
 * routines go to the current context's scheduler with the behaviour as owner. Calls that take no
 * name pass nullptr where the named ones pass a key.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() {
    // The scheduler is told only if it holds entries of this behaviour, and only while a context
    // is installed through which to reach it.
    if (scheduledEntries_ > 0 && EngineContext::IsInstalled()) EngineContext::Current().scheduler().OwnerGone();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // The flag changes before the world is called, so isActiveAndEnabled already gives the new
    // answer there.
    enabled_ = value;
    World& world = gameObject()->world();
    world.UpdateStepping(*this);
    if (!world.building()) world.Refresh(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

void Behaviour::InvokeCall(const std::string& name, Method method, float delay, float rate) {
    EngineContext::Current().scheduler().Invoke(*this, name, method, delay, rate);
}
void Behaviour::CancelInvoke(const std::string& name) { EngineContext::Current().scheduler().CancelInvoke(*this, &name); }
void Behaviour::CancelInvoke() { EngineContext::Current().scheduler().CancelInvoke(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return EngineContext::Current().scheduler().IsInvoking(*this, &name); }
bool Behaviour::IsInvoking() const { return EngineContext::Current().scheduler().IsInvoking(*this, nullptr); }

void Behaviour::StartCoroutine(const std::string& name, Routine routine) {
    EngineContext::Current().scheduler().StartCoroutine(*this, name, std::move(routine));
}
void Behaviour::StopCoroutine(const std::string& name) { EngineContext::Current().scheduler().StopCoroutine(*this, &name); }
void Behaviour::StopAllCoroutines() { EngineContext::Current().scheduler().StopCoroutine(*this, nullptr); }

}  // namespace engine
