#pragma once
#include <cstdint>

namespace Orbel::Core::Levels {

/// Level categories of a LevelTable.
enum class Temp : int32_t { None = 0, Something = 1 };

}  // namespace Orbel::Core::Levels
