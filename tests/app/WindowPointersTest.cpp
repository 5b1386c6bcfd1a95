/*
 * Steers the player's raft with a mouse drag that passes through SDL's event queue and
 * ForwardWindowPointer into the engine's input queue. The test presses, keeps dragging right for
 * 60 frames and lets go, checking the steering direction and the distance covered on the way. Each
 * frame pumps the window before stepping the engine, so the step sees the pointer events just
 * pushed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/WindowPointers.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Player.h"
#include "tests/support/TestEngine.h"

namespace {
// A motion event and a button event keep their position in different members of the SDL_Event
// union, so the type decides which one is filled.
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
}  // namespace

// Named with the render tests so that the run under a virtual display takes it too.
TEST(GlRenderWindowInput, APressAndDragOnTheWindowSteersThePlayersRaft) {
    const auto window = engine::Window::Create(540, 960, "input test");
    if (!window) GTEST_SKIP() << "no display for a window";
    engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
    eng.LoadScene("Gameplay");
    eng.Step(1.0f / 60);
    // The window is passed along with the event, whose position is in window points, and the
    // pointer goes into this engine's queue.
    window->SetEventCallback([&](const SDL_Event& e) { ForwardWindowPointer(e, *window, eng.Input()); });
    const float startX = _GameManager::stageProgressManager()->player()->getCenterOfGroupPos().x;

    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 600);  // window points, origin top-left
    for (int frame = 0; frame < 60; ++frame) {
        // The same position is sent every frame, 70 points right of the press and level with it,
        // so the drag has no vertical part.
        PushMouse(SDL_MOUSEMOTION, 340, 600);  // dragged to the right
        window->PumpEvents();
        eng.Step(1.0f / 60);
    }
    EXPECT_GT(_GameManager::stageProgressManager()->JoystickDirection().x, 0.5f);
    EXPECT_GT(_GameManager::stageProgressManager()->player()->getCenterOfGroupPos().x, startX + 2);

    PushMouse(SDL_MOUSEBUTTONUP, 340, 600);
    window->PumpEvents();
    eng.Step(1.0f / 60);
    // Lifting the button must bring the direction back to exactly 0 within a single step.
    EXPECT_EQ(_GameManager::stageProgressManager()->JoystickDirection().x, 0);
}
