#pragma once
#include "engine/runtime/EngineModule.h"

/// The rafts: the characters that steer them (the player and the bot base), plates, borders, the group
/// centre and the score label.
engine::EngineModule RaftsModule();
