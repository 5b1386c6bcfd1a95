#pragma once
#include "engine/runtime/EngineModule.h"

/// The level framework and persistence: level lists and tables, the level controller, the player's
/// statistics and the save manager.
engine::EngineModule FrameworkModule();
