/*
 * Pushes hand-built SDL events into SDL's queue and checks what the engine's window makes of them.
 * A callback turns each engine event into a short string while PumpEvents drains the queue, and
 * the strings are compared with a table. SDL measures y from the top and the engine from the
 * bottom, so the expected positions are flipped. Both tests need a real window and skip themselves
 * where none can be created.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/Window.h"

namespace {
// The expected positions are worked out from this size: a finger at 0.25 across lands at 0.25 *
// 540 = 135, and a mouse y of 600 becomes 960 - 600 = 360.
constexpr int kWindowWidth = 540, kWindowHeight = 960;

// Tries the kinds of event in turn and takes what is left as controller input; std::get throws if
// a kind not handled here arrives.
std::string Describe(const engine::WindowEvent& event) {
    const auto at = [](engine::Vector2 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); };
    if (const auto* p = std::get_if<engine::PointerInput>(&event)) {
        const char* kinds[] = {"down", "move", "up", "scroll"};
        return std::string("pointer ") + kinds[static_cast<int>(p->kind)] + " " + std::to_string(p->id) + " at " + at(p->position);
    }
    if (const auto* k = std::get_if<engine::KeyInput>(&event)) {
        // Indexed by the value of the key enum, so the names must stand in the enum's order; a key
        // inserted there shifts the names after it.
        const char* keys[] = {"unknown", "escape", "backspace", "return", "F12", "left", "right",
                              "up", "down", "W", "A", "S", "D", "P"};
        return std::string("key ") + keys[static_cast<int>(k->key)] + (k->repeat ? " repeat" : "") +
               (k->released ? " released" : "");
    }
    if (const auto* t = std::get_if<engine::TextInput>(&event)) return "text " + t->text;
    if (std::holds_alternative<engine::FocusLost>(event)) return "focus lost";
    const auto& c = std::get<engine::ControllerInput>(event);
    // Cuts toward zero, so a full push must arrive as a whole 1: 32767 / 32768 would give 9.9997
    // and print as 9, not 10.
    const auto tenths = [](float v) { return std::to_string(static_cast<int>(v * 10)); };
    return "stick " + std::to_string(c.controller) + " at " + tenths(c.leftStick.x) + "/10," + tenths(c.leftStick.y) + "/10";
}

// The held buttons matter only for motion, and a press or release is always of the left button.
// Passing SDL_TOUCH_MOUSEID as the source marks the event as one SDL derived from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint32 held = SDL_BUTTON_LMASK) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        // Filled by position: type, timestamp, window, mouse, held buttons, x, y and the two
        // relative moves.
        e.motion = {type, 0, 0, which, held, x, y, 0, 0};
    } else {
        e.button.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// The pressed or released state field stays zero for both directions, so only the event type tells
// a press from a release.
SDL_Event Key(SDL_Keycode key, bool repeat = false, Uint32 type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}
SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies one byte less than the array holds; the event starts zeroed, so even a text that is
    // too long keeps its terminator.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}
SDL_Event Axis(SDL_JoystickID controller, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = controller;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}
SDL_Event ControllerGone(SDL_JoystickID controller) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = controller;
    return e;
}
SDL_Event WindowChange(SDL_WindowEventID change) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(change);
    return e;
}
SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
}  // namespace

// Named with the render tests so that the run under a virtual display takes it too.
TEST(GlRenderWindowEvents, SdlInputBecomesEngineEventsInScreenPixels) {
    const auto window = engine::Window::Create(kWindowWidth, kWindowHeight, "events test");
    if (!window) GTEST_SKIP() << "no display for a window";
    // On a high-DPI display the drawable has more pixels than the window has points, and each
    // expected position would be scaled.
    ASSERT_EQ(window->drawableWidth(), window->pointWidth()) << "the expected pixels assume no high-DPI scaling";
    std::vector<std::string> seen;
    window->SetEventCallback([&](const engine::WindowEvent& e) { seen.push_back(Describe(e)); });

    struct Case {
        SDL_Event event;
        const char* expected;  // nullptr: the event is not input the game takes
    };
    // The order of the rows matters for the stick: each axis event carries one axis, but the
    // report holds both, so the LEFTY row still shows the x of 10/10 set by the row before.
    // Removing the controller brings both back to 0, and a second removal has nothing left to
    // report.
    const Case cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 270, 600), "pointer down -1 at 270,360"},  // window points: origin top-left
        {Mouse(SDL_MOUSEMOTION, 300, 0), "pointer move -1 at 300,960"},
        {Mouse(SDL_MOUSEMOTION, 310, 10, 0, 0), nullptr},                        // moving without a button held
        {Mouse(SDL_MOUSEBUTTONUP, 300, 960), "pointer up -1 at 300,0"},
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), nullptr},        // a touch's mouse echo
        {Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f), "pointer down 3 at 135,240"},  // normalised, origin top-left
        {Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), "pointer move 3 at 270,480"},
        {Finger(SDL_FINGERUP, 3, 1, 0), "pointer up 3 at 540,960"},
        {Key(SDLK_F12), "key F12"},
        {Key(SDLK_F12, true), "key F12 repeat"},
        {Key(SDLK_KP_ENTER), "key return"},
        {Key(SDLK_BACKSPACE), "key backspace"},
        {Key(SDLK_q), "key unknown"},
        {Key(SDLK_LEFT), "key left"},
        {Key(SDLK_LEFT, false, SDL_KEYUP), "key left released"},
        {Key(SDLK_RIGHT), "key right"},
        {Key(SDLK_UP), "key up"},
        {Key(SDLK_DOWN), "key down"},
        {Key(SDLK_w), "key W"},
        {Key(SDLK_a, true), "key A repeat"},
        {Key(SDLK_s), "key S"},
        {Key(SDLK_d, false, SDL_KEYUP), "key D released"},
        {Key(SDLK_p), "key P"},
        {Text("\xc3\xa9t\xc3\xa9"), "text \xc3\xa9t\xc3\xa9"},
        {Axis(4, SDL_CONTROLLER_AXIS_LEFTX, 32767), "stick 4 at 10/10,0/10"},
        {Axis(4, SDL_CONTROLLER_AXIS_LEFTY, -32768), "stick 4 at 10/10,10/10"},  // pushed up; y grows upward
        {Axis(4, SDL_CONTROLLER_AXIS_LEFTX, -16384), "stick 4 at -5/10,10/10"},
        {Axis(4, SDL_CONTROLLER_AXIS_RIGHTX, 32767), nullptr},                    // only the left stick steers
        {ControllerGone(4), "stick 4 at 0/10,0/10"},
        {ControllerGone(4), nullptr},                                              // already at rest
        {Plain(SDL_WINDOWEVENT), nullptr},
        {WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED), nullptr},
        {WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), "focus lost"},
    };
    std::vector<std::string> expected;
    // Copied because SDL_PushEvent takes a pointer to a non-const event, while the table is const.
    for (Case c : cases) {
        SDL_PushEvent(&c.event);
        if (c.expected) expected.push_back(c.expected);
    }
    // One call handles the whole queue. Comparing the complete lists also catches an event that
    // should have been ignored, since its string would be an extra entry.
    EXPECT_TRUE(window->PumpEvents());
    EXPECT_EQ(seen, expected);
}

TEST(GlRenderWindowEvents, EscapeOrQuitClosesTheWindow) {
    const auto window = engine::Window::Create(kWindowWidth, kWindowHeight, "events test");
    if (!window) GTEST_SKIP() << "no display for a window";
    // In the second round the first pump also shows that the answer does not stick: after Escape
    // has given false, the window reports true again until the quit event comes.
    for (SDL_Event closing : {Key(SDLK_ESCAPE), Plain(SDL_QUIT)}) {
        EXPECT_TRUE(window->PumpEvents());
        SDL_PushEvent(&closing);
        EXPECT_FALSE(window->PumpEvents());
    }
}
