#pragma once
#include "engine/runtime/EngineModule.h"

/// The match HUD and the result panels, with the panel buttons' handlers.
engine::EngineModule HudModule();
