#pragma once
#include "engine/runtime/EngineModule.h"

/// The cameras: the match camera that follows the player's raft.
engine::EngineModule CamerasModule();
