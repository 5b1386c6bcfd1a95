#pragma once
#include "engine/runtime/EngineModule.h"

/// The device services scene files can name: analytics and the level events.
engine::EngineModule ServicesModule();
