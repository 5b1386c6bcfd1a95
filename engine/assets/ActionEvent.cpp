/*
 * Runs the calls that scene and prefab files bind to an event, then the listeners added in code.
 * Type and method are looked up by name in the registry at each call, so a wrong name shows up as
 * a logged error when the event fires.
 */
#include "engine/assets/ActionEvent.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
void RunPersistentCall(const PersistentCall& call) {
    GameObject* target = call.target.get();
    if (!target) return;
    const TypeInfo* info = EngineContext::Current().Get<TypeRegistry>().Find(call.type);
    // Without a type there is no map to search, so the other branch only supplies an empty
    // iterator; the test below checks info first and never compares it.
    auto method = info ? info->methods.find(call.method) : decltype(info->methods.end()){};
    if (!info || method == info->methods.end()) {
        Log::Error("\"{}\" has no bindable method {}.{}", target->name(), call.type, call.method);
        return;
    }
    // The first component that converts to the type takes the call, and later ones of that type
    // are not called.
    for (const auto& c : target->components())
        if (void* component = info->fromComponent ? info->fromComponent(c.get()) : nullptr) return method->second(component);
    Log::Error("\"{}\" has no {} to call {} on", target->name(), call.type, call.method);
}
}  // namespace

void ActionEvent::Invoke() {
    const std::vector<PersistentCall> calls = persistentCalls;  // a call may change the list
    for (const PersistentCall& call : calls) RunPersistentCall(call);
    // The qualified name is needed, as a plain Invoke() would call this method again.
    Event<>::Invoke();
}

void PersistentCall::Describe(TypeBuilder<PersistentCall>& type) {
    type.Field("target", &PersistentCall::target).Field("type", &PersistentCall::type).Field("method", &PersistentCall::method);
}

void ActionEvent::Describe(TypeBuilder<ActionEvent>& type) {
    type.Field("persistentCalls", &ActionEvent::persistentCalls);
}

}  // namespace engine
