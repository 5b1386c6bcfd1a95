/*
 * Drives the player's raft through the whole input path: synthetic SDL events go into SDL's queue,
 * the window pumps them out as window events, WindowInput handles those and the engine steps. One
 * parameterised test runs the same scenario for a mouse drag, a controller stick and two keys. The
 * raft must move right while the input is held, and the steering must drop to zero on release.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "app/WindowInput.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Player.h"
#include "tests/support/TestEngine.h"

namespace {
// SDL_Event is a union, so only the member that belongs to the event type is filled in. A motion
// carries the set of buttons held, a press or release the one button that changed.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
    }
    SDL_PushEvent(&e);
}

// The axis value is a signed 16-bit number: 30000 is about 0.92 of full range and 1000 about 0.03.
void PushStickX(Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 0;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    SDL_PushEvent(&e);
}

// The repeat field stays 0 from the zero initialisation, so a key-down counts as a fresh press.
void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

struct SteeringCase {
    std::string name;
    // press and release run once each and hold runs before every pump. A device with nothing to
    // send in a phase uses an empty function.
    std::function<void()> press, hold, release;  // SDL events pushed at the start, every frame, and at the end
};
}  // namespace

class GlRenderWindowInput : public ::testing::TestWithParam<SteeringCase> {};

// Named with the render tests so that the run under a virtual display takes it too.
TEST_P(GlRenderWindowInput, SteersThePlayersRaftToTheRightAndStopsOnRelease) {
    const auto window = engine::Window::Create(540, 960, "input test");
    if (!window) GTEST_SKIP() << "no display for a window";
    engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
    eng.LoadScene("Gameplay");
    eng.Step(1.0f / 60);
    WindowInput input(eng, false);  // windows of other tests come and go and take the focus
    // Events arrive here only while PumpEvents runs, so each frame must pump before it steps for
    // the step to see that frame's input.
    window->SetEventCallback([&](const engine::WindowEvent& e) { input.Handle(e); });
    // Taken before any input, because the check below is on the distance covered and not on an
    // absolute position.
    const float startX = _GameManager::stageProgressManager()->player()->getCenterOfGroupPos().x;

    GetParam().press();
    for (int frame = 0; frame < 60; ++frame) {
        GetParam().hold();
        window->PumpEvents();
        eng.Step(1.0f / 60);
    }
    EXPECT_GT(_GameManager::stageProgressManager()->JoystickDirection().x, 0.5f);
    // The 60 frames make one second, in which the raft has to cover more than 2 units.
    EXPECT_GT(_GameManager::stageProgressManager()->player()->getCenterOfGroupPos().x, startX + 2);

    GetParam().release();
    window->PumpEvents();
    eng.Step(1.0f / 60);
    // One pump and one step after the release are enough for the direction to be exactly 0.
    EXPECT_EQ(_GameManager::stageProgressManager()->JoystickDirection().x, 0);
}

// The drag goes 70 points to the right at a constant height, so it steers along x only. The keys
// send a single key-down and rely on WindowInput to remember that it is held, while the stick
// value is sent again each frame. The last lambda names each run after its case, so names must be
// unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    GlRender, GlRenderWindowInput,
    ::testing::Values(
        SteeringCase{"MouseDrag", [] { PushMouse(SDL_MOUSEBUTTONDOWN, 270, 600); },  // window points, origin top-left
                     [] { PushMouse(SDL_MOUSEMOTION, 340, 600); },                  // dragged to the right
                     [] { PushMouse(SDL_MOUSEBUTTONUP, 340, 600); }},
        SteeringCase{"ControllerStick", [] {}, [] { PushStickX(30000); }, [] { PushStickX(1000); }},  // back inside the dead zone
        SteeringCase{"ArrowKey", [] { PushKey(SDL_KEYDOWN, SDLK_RIGHT); }, [] {}, [] { PushKey(SDL_KEYUP, SDLK_RIGHT); }},
        SteeringCase{"DKey", [] { PushKey(SDL_KEYDOWN, SDLK_d); }, [] {}, [] { PushKey(SDL_KEYUP, SDLK_d); }}),
    [](const auto& info) { return info.param.name; });
