#include "app/BrowserRun.h"

#include <cstdio>

#include "app/MatchSummary.h"
#include "app/RealTimeMatch.h"
#include "app/WindowInput.h"
#include "engine/core/Log.h"
#include "engine/platform/BrowserWindow.h"
#include "engine/platform/HapticAnswers.h"
#include "engine/platform/VibrateControllerPlugin.h"
#include "engine/runtime/Engine.h"

namespace {
// The page's match lives until the page is closed: the browser calls back into it after Start returns.
struct PageMatch {
    std::unique_ptr<engine::BrowserWindow> window;
    std::unique_ptr<RealTimeMatch> match;
    std::unique_ptr<WindowInput> input;
};
PageMatch page;
}  // namespace

int BrowserRun::Start(Options options) {
    page.window = engine::BrowserWindow::Create(options.renderScale > 0 ? options.renderScale
                                                                        : engine::BrowserWindow::DefaultRenderScale());
    if (!page.window) return 1;
    // Muted as the stored setting says (the page has no key to change it with).
    page.match = std::make_unique<RealTimeMatch>(options.match, *page.window, false, false);
    // No rumble motor answers in the browser (SDL's haptics are the desktop's): the vibration plug-in is
    // there, as on a desktop without a controller, and says it has no vibrator.
    engine::VibrateControllerPlugin::RegisterWithAnswers(page.match->engine().javaBridge(), engine::HapticAnswers::None());
    page.match->Start();
    // The page has no key to resume with (phones have no keyboard), so it never pauses.
    page.input = std::make_unique<WindowInput>(page.match->engine(), false);
    page.window->SetEventCallback([](const engine::WindowEvent& e) { page.input->Handle(e); });
    page.window->RunFrames([options] {
        page.match->Frame();
        if (options.maxSeconds <= 0 || page.match->engine().time().unscaledTime < options.maxSeconds) return true;
        if (options.fpsLog) std::printf("%s\n", page.match->frameTimes().Report().c_str());
        engine::Log::Info("stopped after {} s", options.maxSeconds);
        return false;
    });
    return 0;
}

std::string BrowserRun::State() {
    if (!page.match) return "{}";
    return MatchSummary::Read(page.match->engine().time().unscaledTime).Json();
}
