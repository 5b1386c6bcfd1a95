#pragma once
#include <cstdint>

namespace Orbel::Visual::Cameras {

/// What a camera rig is for, as type lookups see it.
enum class CameraTypes : int32_t { mainCamera = 0, other = 1 };

}  // namespace Orbel::Visual::Cameras
