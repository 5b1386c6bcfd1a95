#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/GameModule.h"

namespace {

/// One windowed frame of the shipped match drawn and shown (540 x 960) at the render scale of the argument
/// in percent, the match standing still three seconds in. Needs a display (xvfb-run -a for Xvfb's
/// software GL); skipped without one.
void BM_WindowedFrameAtRenderScale(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    InstallGame();
    const std::unique_ptr<engine::Window> window = engine::Window::Create(540, 960, "render scale bench");
    if (!window) return state.SkipWithError("no display for an OpenGL 3.3 window");
    engine::Engine eng({.assetsRoot = FLOTILLA_ASSETS_DIR, .headless = false, .seed = 1, .dataDir = ":memory:"});
    eng.AddSystem(std::make_unique<engine::GlRenderer>(*window, std::string(FLOTILLA_ASSETS_DIR) + "/fonts/DejaVuSans.ttf"));
    auto& renderer = *eng.GetSystem<engine::GlRenderer>();
    eng.LoadScene("Gameplay");
    eng.Advance(3, 1.0f / 60);
    eng.renderPipeline().SetRenderScale(static_cast<float>(state.range(0)) / 100);
    for (int i = 0; i < 10; ++i) renderer.EndFrame();  // the targets are allocated at this size
    for (auto _ : state) renderer.EndFrame();
}
BENCHMARK(BM_WindowedFrameAtRenderScale)->Arg(100)->Arg(75)->Arg(60)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
