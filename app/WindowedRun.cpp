#include "app/WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "game/GameModule.h"
#include "game/bootstrap/_GameManager.h"

namespace {
constexpr float kLongestFrame = 1.0f / 20;

// Window events as pointer input in screen pixels (origin bottom-left): the mouse while a button is held
// is pointer -1, touches keep their finger ids.
void ForwardPointer(const SDL_Event& e, const engine::Window& window, engine::InputQueue& input) {
    const float w = static_cast<float>(window.drawableWidth()), h = static_cast<float>(window.drawableHeight());
    const auto mouse = [&](int x, int y) {
        return engine::Vector2(static_cast<float>(x) * w / static_cast<float>(window.pointWidth()),
                               h - static_cast<float>(y) * h / static_cast<float>(window.pointHeight()));
    };
    const auto finger = [&](float x, float y) { return engine::Vector2(x * w, h - y * h); };
    const int fingerId = static_cast<int>(e.tfinger.fingerId);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID) input.PointerDown(engine::InputQueue::kMouse, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID) input.PointerUp(engine::InputQueue::kMouse, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && e.motion.state != 0)
                input.PointerMove(engine::InputQueue::kMouse, mouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: input.PointerDown(fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: input.PointerUp(fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: input.PointerMove(fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
        default: break;
    }
}

void Save(const engine::GlRenderer& renderer, const std::string& path) {
    engine::Screenshot::Capture(renderer.target()).WritePng(path);
    engine::Log::Info("screenshot written to {}", path);
}
}  // namespace

int WindowedRun::Run() {
    InstallGame();
    const std::unique_ptr<engine::Window> window = engine::Window::Create(options_.width, options_.height, "Flotilla");
    if (!window) return 1;
    engine::Engine eng({.assetsRoot = options_.assetsRoot, .headless = false, .seed = options_.seed, .dataDir = options_.dataDir});
    eng.AddSystem(std::make_unique<engine::GlRenderer>(*window, options_.assetsRoot + "/fonts/DejaVuSans.ttf"));
    const auto& renderer = *eng.GetSystem<engine::GlRenderer>();
    _GameManager::currentLevel = options_.level - 1;
    eng.LoadScene("Gameplay");

    bool screenshotAsked = false;
    window->SetEventCallback([&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshotAsked = true;
        ForwardPointer(e, *window, eng.Input());
    });
    auto last = std::chrono::steady_clock::now();
    while (window->PumpEvents()) {
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
        last = now;
        eng.Step(dt);
        if (screenshotAsked) Save(renderer, "flotilla-" + std::to_string(eng.time().frameCount) + ".png");
        screenshotAsked = false;
        if (!options_.screenshotPath.empty() && eng.time().unscaledTime >= options_.screenshotAt) {
            Save(renderer, options_.screenshotPath);
            return 0;
        }
    }
    return 0;
}
