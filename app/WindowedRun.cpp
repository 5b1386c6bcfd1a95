#include "app/WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/FrameTimeLog.h"
#include "app/SoundMute.h"
#include "app/WindowInput.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaBridge.h"
#include "engine/platform/SdlHapticDevice.h"
#include "engine/platform/VibrateControllerPlugin.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/runtime/Engine.h"

namespace {
constexpr float kLongestFrame = 1.0f / 20;
constexpr float kFixedFrame = 1.0f / 60;

void Save(const engine::GlRenderer& renderer, const std::string& path) {
    engine::Screenshot::Capture(renderer.target()).WritePng(path);
    engine::Log::Info("screenshot written to {}", path);
}
}  // namespace

bool WindowedRun::DisplayAvailable() { return engine::Window::DisplayAvailable(); }

int WindowedRun::Run() {
    const std::unique_ptr<engine::Window> window = engine::Window::Create(options_.width, options_.height, "Flotilla");
    if (!window) return 1;
    engine::Engine eng(options_.match.ForEngine(false));
    eng.AddSystem(std::make_unique<engine::GlRenderer>(*window, options_.match.assetsRoot + "/fonts/DejaVuSans.ttf"));
    const auto& renderer = *eng.GetSystem<engine::GlRenderer>();
    eng.AddSystem(engine::OpenSoundOutput(eng.assets()));
    SoundMute mute(eng.Settings(), *eng.GetSystem<engine::AudioBackend>(), options_.mute);
    // Vibration rumbles a game controller (or haptic device) where one is connected.
    engine::VibrateControllerPlugin::Register(eng.javaBridge(), &engine::SdlHapticDevice::Open);
    options_.match.Start(eng);

    const std::unique_ptr<Pilot> pilot = options_.match.MakePilot(eng);
    const bool fixedFrames = !options_.screenshotPath.empty();
    FrameTimeLog frameTimes;
    // Runs that play, record or measure by themselves never pause.
    const bool pausable = !options_.match.autoplay && !fixedFrames && !options_.fpsLog;
    WindowInput input(eng, pausable);
    window->SetEventCallback([&](const engine::WindowEvent& e) { input.Handle(e); });
    auto last = std::chrono::steady_clock::now();
    while (window->PumpEvents()) {
        const auto now = std::chrono::steady_clock::now();
        const float wall = std::chrono::duration<float>(now - last).count();
        last = now;
        if (eng.time().frameCount > 0) frameTimes.Add(wall);
        if (pilot) pilot->Drive();
        eng.Step(fixedFrames ? kFixedFrame : std::min(wall, kLongestFrame));
        if (input.TakeMuteToggle()) mute.Toggle();
        if (input.TakeScreenshotRequest()) Save(renderer, "flotilla-" + std::to_string(eng.time().frameCount) + ".png");
        if (options_.maxSeconds > 0 && eng.time().unscaledTime >= options_.maxSeconds) break;
        if (fixedFrames && eng.time().unscaledTime >= options_.screenshotAt) {
            Save(renderer, options_.screenshotPath);
            break;
        }
    }
    if (options_.fpsLog) std::printf("%s\n", frameTimes.Report().c_str());
    return 0;
}
