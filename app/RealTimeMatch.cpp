/*
 * Runs a match against the wall clock, or in fixed steps, with a renderer and a sound output added
 * to its engine. The constructor sets up the engine, Start loads the match and makes the pilot,
 * and Frame then measures the time, lets the pilot touch and steps the engine.
 */
#include "app/RealTimeMatch.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundOutput.h"
#include "engine/render/gl/GlRenderer.h"

namespace {
// After a stall of 2 s the match moves on by 0.05 s, so it slows down and does not jump.
constexpr float kLongestFrame = 1.0f / 20;
constexpr float kFixedFrame = 1.0f / 60;

/// Gives the engine its renderer and its sound output; returns the renderer.
engine::GlRenderer* AddScreenAndSound(engine::Engine& eng, engine::RenderSurface& surface, const std::string& assetsRoot) {
    auto renderer = std::make_unique<engine::GlRenderer>(surface, assetsRoot + "/fonts/DejaVuSans.ttf");
    // Taken before the move, because the engine owns the renderer from then on; the pointer is
    // good for as long as the engine keeps it.
    engine::GlRenderer* added = renderer.get();
    eng.AddSystem(std::move(renderer));
    eng.AddSystem(engine::OpenSoundOutput(eng.assets()));
    return added;
}
}  // namespace

// The members depend on their order in the class: engine_ is made from match_, and mute_ looks up
// the audio backend that AddScreenAndSound has just added.
RealTimeMatch::RealTimeMatch(MatchOptions match, engine::RenderSurface& surface, bool fixedFrames, bool muteNow)
    : match_(std::move(match)),
      engine_(match_.ForEngine(false)),
      renderer_(AddScreenAndSound(engine_, surface, match_.assetsRoot)),
      mute_(engine_.Settings(), *engine_.GetSystem<engine::AudioBackend>(), muteNow),
      fixedFrames_(fixedFrames) {
    engine_.time().realFrameTimes = !fixedFrames;  // fixed frames are chosen, not measured
}

void RealTimeMatch::Start() {
    match_.Start(engine_);
    pilot_ = match_.MakePilot(engine_);
}

void RealTimeMatch::Frame() {
    const auto now = std::chrono::steady_clock::now();
    const float wall = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // The first frame's time runs from construction and so includes loading; it stays out of the
    // log.
    if (engine_.time().frameCount > 0) frameTimes_.Add(wall);
    if (pilot_) pilot_->Drive();
    engine_.Step(fixedFrames_ ? kFixedFrame : std::min(wall, kLongestFrame));
}
