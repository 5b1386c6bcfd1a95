#pragma once
#include <memory>
#include <string>

#include "engine/crossinput/VirtualAxis.h"

namespace engine {

/// Process-wide registry of virtual axes by name. The owner of an axis keeps it alive and removes it by
/// letting it go: an entry whose axis died counts as absent, so nothing stale survives an engine or scene.
class CrossPlatformInputManager {
public:
    /// False (with an error in the log) when a live axis already has the name.
    static bool RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
    static bool AxisExists(const std::string& name);
    /// The value of the named axis; 0 when there is none.
    static float GetAxis(const std::string& name);
    /// Sets the named axis; no-op when there is none.
    static void SetAxis(const std::string& name, float value);

private:
    static std::shared_ptr<VirtualAxis> Find(const std::string& name);
};

}  // namespace engine
