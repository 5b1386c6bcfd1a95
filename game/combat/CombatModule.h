#pragma once
#include "engine/runtime/EngineModule.h"

/// Combat on the water: gunmen, bullets, floating gunmen, the bot rafts, the water and its force fields.
/// Installed after the rafts (the bot raft is a Character).
engine::EngineModule CombatModule();
