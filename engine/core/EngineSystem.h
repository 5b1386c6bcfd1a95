#pragma once

namespace engine {

/// A part of the engine stepped by the frame loop: physics, rendering, audio backends.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// One physics step of `dt` seconds, after FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    /// After LateUpdate, once per frame.
    virtual void EndFrame() {}
    /// Before the objects of the active scene are destroyed for a scene load.
    virtual void SceneUnloading() {}
};

}  // namespace engine
