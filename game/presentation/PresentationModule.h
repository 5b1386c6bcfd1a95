#pragma once
#include "engine/runtime/EngineModule.h"

/// Presentation: animation sequences (TweenAppendSequence, its records, AnimationSettingsObject, SDKInit).
engine::EngineModule PresentationModule();
