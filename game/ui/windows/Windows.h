#pragma once
#include <cstdint>

namespace Orbel::WindowsManager {

/// Ids of the framework's full-screen windows.
enum class Windows : int32_t { Menu = 0, Gameplay = 1, Result = 2 };

}  // namespace Orbel::WindowsManager
