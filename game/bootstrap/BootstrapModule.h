#pragma once
#include "engine/runtime/EngineModule.h"

/// The bootstrap subsystem: the game's configuration, the level root and the managers that run a match.
engine::EngineModule BootstrapModule();
