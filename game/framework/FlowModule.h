#pragma once
#include "engine/runtime/EngineModule.h"

/// The framework's flow: the window system and its three windows, the game flow, the camera holder and
/// the camera rig registry.
engine::EngineModule FlowModule();
