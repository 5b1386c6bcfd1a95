#pragma once
#include "engine/runtime/EngineModule.h"

/// The device services scene files can name: analytics, the level events and haptics.
engine::EngineModule ServicesModule();
