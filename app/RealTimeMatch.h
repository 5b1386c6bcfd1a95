#pragma once
#include <chrono>
#include <memory>

#include "app/FrameTimeLog.h"
#include "app/MatchOptions.h"
#include "app/Pilot.h"
#include "app/SoundMute.h"
#include "engine/runtime/Engine.h"

namespace engine {
class GlRenderer;
class RenderSurface;
}  // namespace engine

/// A match played on a screen, one frame per call, as the desktop window and the browser page both play
/// it: drawn by the GL renderer, heard through the audio backend (muted as the settings store says),
/// steered by the autopilot when asked. Frames last the wall-clock time since the previous one (at most
/// 1/20 s), or exactly 1/60 s when fixed, so that a seed and the autopilot give the same pictures every
/// time.
class RealTimeMatch {
public:
    /// The engine with its renderer and sound; the surface's GL context must be current and stay so.
    /// `muteNow` stores muting before anything sounds.
    RealTimeMatch(MatchOptions match, engine::RenderSurface& surface, bool fixedFrames, bool muteNow);

    /// Loads the match (once the platform has set up what the engine is to use) and its autopilot.
    void Start();
    /// Plays one frame (the input queued since the last one included) and shows it.
    void Frame();

    engine::Engine& engine() { return engine_; }
    engine::GlRenderer& renderer() { return *renderer_; }
    SoundMute& mute() { return mute_; }
    /// Wall-clock times of the frames played, from the second on.
    const FrameTimeLog& frameTimes() const { return frameTimes_; }

private:
    MatchOptions match_;
    engine::Engine engine_;
    engine::GlRenderer* renderer_;
    SoundMute mute_;
    std::unique_ptr<Pilot> pilot_;
    bool fixedFrames_;
    FrameTimeLog frameTimes_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};
