/*
 * Resolves axis names through one shared map of weak pointers; registering, reading and writing
 * all look names up with Find.
 */
#include "engine/crossinput/CrossPlatformInputManager.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, std::weak_ptr<VirtualAxis>>& Axes() {
    static std::map<std::string, std::weak_ptr<VirtualAxis>> axes;
    return axes;
}
}  // namespace

std::shared_ptr<VirtualAxis> CrossPlatformInputManager::Find(const std::string& name) {
    const auto found = Axes().find(name);
    // lock() yields null for an axis that has died, so callers treat it like a name that was never
    // registered.
    return found == Axes().end() ? nullptr : found->second.lock();
}

bool CrossPlatformInputManager::RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) {
    if (Find(axis->name())) {
        Log::Error("There is already a virtual axis named {} registered.", axis->name());
        return false;
    }
    // Assignment also replaces an expired entry of the same name, which an insert would leave in
    // place.
    Axes()[axis->name()] = axis;
    return true;
}

bool CrossPlatformInputManager::AxisExists(const std::string& name) { return Find(name) != nullptr; }

float CrossPlatformInputManager::GetAxis(const std::string& name) {
    const auto axis = Find(name);
    return axis ? axis->GetValue() : 0.0f;
}

void CrossPlatformInputManager::SetAxis(const std::string& name, float value) {
    if (const auto axis = Find(name)) axis->Update(value);
}

}  // namespace engine
