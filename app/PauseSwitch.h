#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// The player's pause: it stands the engine's simulation clock still and shows "Paused" over the screen
/// until switched off again. A switch made not `enabled` (runs that play or record by themselves) never
/// pauses.
class PauseSwitch {
public:
    PauseSwitch(engine::Engine& engine, bool enabled) : engine_(engine), enabled_(enabled) {}
    void Set(bool paused);
    void Toggle();

private:
    engine::GameObject& Label();

    engine::Engine& engine_;
    bool enabled_;
    engine::Ref<engine::GameObject> label_;
};
