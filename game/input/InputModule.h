#pragma once
#include "engine/runtime/EngineModule.h"

/// Touch input: the steering joystick, the touch pad, the input hub and their on-screen pieces.
engine::EngineModule InputModule();
