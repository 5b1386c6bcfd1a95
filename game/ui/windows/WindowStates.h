#pragma once
#include <cstdint>

namespace Orbel::WindowsManager {

/// Whether a window is shown (or is to be shown before its first frame) or hidden.
enum class WindowStates : int32_t { enabled = 0, disabled = 1 };

}  // namespace Orbel::WindowsManager
