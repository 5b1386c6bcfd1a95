/*
 * Opens a window, plays a match in it and returns the exit code. Each round of the loop pumps the
 * window's events, plays one frame, then acts on the requests that the input collected and checks
 * whether the run is over. It ends when the window closes, the time limit is reached or the timed
 * screenshot is written.
 */
#include "app/WindowedRun.h"

#include <cstdio>
#include <memory>

#include "app/RealTimeMatch.h"
#include "app/WindowInput.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaBridge.h"
#include "engine/platform/SdlHapticDevice.h"
#include "engine/platform/VibrateControllerPlugin.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/runtime/Engine.h"

namespace {
void Save(engine::GlRenderer& renderer, const std::string& path) {
    renderer.Capture().WritePng(path);
    engine::Log::Info("screenshot written to {}", path);
}
}  // namespace

bool WindowedRun::DisplayAvailable() { return engine::Window::DisplayAvailable(); }

int WindowedRun::Run() {
    const std::unique_ptr<engine::Window> window = engine::Window::Create(options_.width, options_.height, "Flotilla");
    if (!window) return 1;
    // A timed screenshot alone fixes the frames; pictures asked for with F12 leave the timing as
    // it is.
    const bool fixedFrames = !options_.screenshotPath.empty();
    // The match draws on the window's surface, so the window is declared first and destroyed last.
    RealTimeMatch match(options_.match, *window, fixedFrames, options_.mute);
    engine::Engine& eng = match.engine();
    // Vibration rumbles a game controller (or haptic device) where one is connected.
    engine::VibrateControllerPlugin::Register(eng.javaBridge(), &engine::SdlHapticDevice::Open);
    // Comes after the vibration plugin is registered, so that the match finds it when it loads.
    match.Start();
    // Runs that play, record or measure by themselves never pause.
    const bool pausable = !options_.match.autoplay && !fixedFrames && !options_.fpsLog;
    WindowInput input(eng, pausable);
    window->SetEventCallback([&](const engine::WindowEvent& e) { input.Handle(e); });
    while (window->PumpEvents()) {
        match.Frame();
        if (input.TakeMuteToggle()) match.mute().Toggle();
        // Taken after the frame was played, and named by the frame count: flotilla-120.png when
        // the count is 120. A later run that reaches the same count uses the same name.
        if (input.TakeScreenshotRequest()) Save(match.renderer(), "flotilla-" + std::to_string(eng.time().frameCount) + ".png");
        if (options_.maxSeconds > 0 && eng.time().unscaledTime >= options_.maxSeconds) break;
        // With screenshotAt at 0 this holds after the first frame already.
        if (fixedFrames && eng.time().unscaledTime >= options_.screenshotAt) {
            Save(match.renderer(), options_.screenshotPath);
            break;
        }
    }
    if (options_.fpsLog) std::printf("%s\n", match.frameTimes().Report().c_str());
    return 0;
}
