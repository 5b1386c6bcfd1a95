/*
 * Renders a real match frame and judges it by colour rather than against a stored picture. An
 * autopilot plays the Gameplay scene in an engine with a GlRenderer attached, one screenshot is
 * taken, and the share of pixels in a band of rows that pass a colour test must exceed a small
 * threshold.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/Autopilot.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

namespace {
/// The share of pixels in rows [top, bottom) that pass a test.
double Share(const engine::Screenshot& shot, int top, int bottom, const std::function<bool(engine::Color32)>& pass) {
    int hits = 0, total = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < shot.width(); ++x, ++total) hits += pass(shot.At(x, y));
    // An empty band has no pixels and gives 0 instead of a division by zero.
    return total ? static_cast<double>(hits) / total : 0;
}
// Blue must beat red by more than 40 and be at least level with green: (60, 150, 200) passes,
// while a grey such as (200, 200, 200) fails.
bool Water(engine::Color32 c) { return c.b > c.r + 40 && c.b >= c.g; }
bool Wood(engine::Color32 c) { return c.r > c.g && c.g > c.b && c.r - c.b > 50; }
bool White(engine::Color32 c) { return c.r > 225 && c.g > 225 && c.b > 225; }
}  // namespace

// Named with the render tests so that the run under a virtual display takes it too.
TEST(GlRenderGameplay, AnAutopilotMatchShowsWaterRaftsLabelsAndTheHud) {
    const auto window = engine::Window::Create(540, 960, "gameplay frame");
    if (!window) GTEST_SKIP() << "no display for an OpenGL 3.3 window";
    engine::EngineOptions options = testsupport::TestOptions(testsupport::GameAssetsRoot());
    options.headless = false;
    engine::Engine eng(options);
    eng.AddSystem(std::make_unique<engine::GlRenderer>(*window, testsupport::GameAssetsRoot() + "/fonts/DejaVuSans.ttf"));
    eng.LoadScene("Gameplay");
    Autopilot pilot(eng);
    // 180 frames of 1/60 s let the match run for three seconds before the capture.
    for (int frame = 0; frame < 180; ++frame) {
        pilot.Drive();
        eng.Step(1.0f / 60);
    }
    const engine::Screenshot shot = eng.GetSystem<engine::GlRenderer>()->Capture();
    ASSERT_EQ(shot.width(), 540);
    const int h = shot.height();
    EXPECT_GT(Share(shot, 0, h, Water), 0.5) << "the water fills most of the view";
    EXPECT_GT(Share(shot, 0, h, Wood), 0.002) << "raft decks are drawn";
    // The band leaves out the top and bottom fifths, so white HUD text in the top tenth cannot
    // pass for labels. With 960 rows it covers rows 192 to 767, and 0.001 of that is about 311
    // pixels.
    EXPECT_GT(Share(shot, h / 5, h * 4 / 5, White), 0.001) << "raft labels are drawn";
    EXPECT_GT(Share(shot, 0, h / 10, White), 0.003) << "the HUD text is drawn";
}
