/*
 * Wraps one bridge object in a move-only owner. The typed calls go through Invoke, which states
 * the expected result kind, so the bridge rejects a mismatch before the value is unpacked. Dispose
 * gives the object back and serves both the destructor and move assignment.
 */
#include "engine/platform/JavaObject.h"

#include <utility>

#include "engine/core/EngineContext.h"
#include "engine/platform/JavaError.h"

namespace engine {

namespace {
// Separates a null array, which becomes nullopt, from an empty one, which stays a vector of no
// items.
template <class T>
std::optional<T> Nullable(const JavaValue& value) {
    if (value.isNull()) return std::nullopt;
    return value.As<T>();
}
}  // namespace

// bridge_ is declared before handle_, so it is already set when handle_ is created through it. If
// Create throws, no object exists and nothing needs releasing.
JavaObject::JavaObject(const std::string& className, const std::vector<JavaValue>& arguments)
    : bridge_(&EngineContext::Current().Get<JavaBridge>()), handle_(bridge_->Create(className, arguments)) {}

// The source is left with no handle, so its destructor releases nothing and the object has one
// owner.
JavaObject::JavaObject(JavaObject&& other) noexcept
    : bridge_(std::exchange(other.bridge_, nullptr)), handle_(std::exchange(other.handle_, {})) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    // Without this check, assigning an object to itself would release what it holds.
    if (this != &other) {
        Dispose();
        bridge_ = std::exchange(other.bridge_, nullptr);
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

JavaValue JavaObject::GetStatic(const std::string& className, const std::string& field) {
    return EngineContext::Current().Get<JavaBridge>().GetStatic(className, field);
}

JavaValue JavaObject::Invoke(const std::string& method, const std::vector<JavaValue>& arguments, JavaType returns) {
    // A default-made or moved-from object has no bridge either, so this must come before bridge_
    // is used.
    if (!handle_) throw JavaError("call of " + method + " on no object");
    return bridge_->Call(handle_, method, arguments, returns);
}

void JavaObject::Call(const std::string& method, const std::vector<JavaValue>& arguments) {
    Invoke(method, arguments, JavaType::Void);
}

bool JavaObject::CallBoolean(const std::string& method, const std::vector<JavaValue>& arguments) {
    return Invoke(method, arguments, JavaType::Boolean).As<bool>();
}

std::optional<std::vector<int32_t>> JavaObject::CallIntArray(const std::string& method,
                                                             const std::vector<JavaValue>& arguments) {
    return Nullable<std::vector<int32_t>>(Invoke(method, arguments, JavaType::IntArray));
}

std::optional<std::vector<bool>> JavaObject::CallBooleanArray(const std::string& method,
                                                              const std::vector<JavaValue>& arguments) {
    return Nullable<std::vector<bool>>(Invoke(method, arguments, JavaType::BooleanArray));
}

// Comparing bridges matters because numbers are unique only within one bridge: handle 1 from an
// earlier engine could otherwise release object 1 of the present one.
void JavaObject::Dispose() {
    // The engine (and its bridge) may already be gone when a handle outlives it.
    if (handle_ && EngineContext::IsInstalled() && EngineContext::Current().Find<JavaBridge>() == bridge_)
        bridge_->Release(handle_);
    // Cleared even when nothing was released, so a second Dispose does nothing.
    handle_ = {};
}

}  // namespace engine
