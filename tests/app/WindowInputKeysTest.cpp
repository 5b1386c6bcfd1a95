/*
 * Feeds key and focus events straight into WindowInput, with no real window, and checks the two
 * things they control. Direction keys become one virtual finger, read back from the engine's input
 * queue as a pointer log. P and a lost focus pause the simulation clock, unless a text field has
 * the focus or the run may not be paused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WindowInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/InputField.h"
#include "tests/support/PointerLog.h"
#include "tests/support/TestEngine.h"

using engine::KeyCode;
using engine::KeyInput;

namespace {
// The fields left out default to false, which makes this a fresh press: neither a repeat nor a
// release.
KeyInput Press(KeyCode key) { return KeyInput{key}; }
// The second field marks a repeat and the third a release.
KeyInput Release(KeyCode key) { return KeyInput{key, false, true}; }
}  // namespace

TEST(WindowInputKeys, ArrowsAndWasdHoldAFingerDraggedTowardTheHeldDirections) {
    engine::Engine eng(testsupport::TestOptions());
    engine::Screen::SetSize(540, 960);  // the finger presses at (270, 288) and drags 120 pixels at full range
    WindowInput input(eng, true);
    struct Step {
        engine::WindowEvent event;
        std::vector<std::string> expected;
    };
    // The keys held carry over from row to row, so the order matters, and each row lists only the
    // pointer events it adds. On a diagonal, the 120 pixels split into 120 / √2 = 84.85 per axis:
    // 270 + 84.85 = 354.85 is logged as 354, and 270 - 84.85 = 185.15 as 185.
    const Step steps[] = {
        {Press(KeyCode::Right), {"down 900 270,288", "move 900 390,288"}},
        {KeyInput{KeyCode::Right, true}, {}},                   // a held key's repeats change nothing
        {Press(KeyCode::W), {"move 900 354,372"}},           // two directions: diagonal, still full range
        {Press(KeyCode::Left), {"move 900 270,408"}},        // opposite keys cancel out
        {Release(KeyCode::Right), {"move 900 185,372"}},
        {Release(KeyCode::W), {"move 900 150,288"}},
        {Press(KeyCode::A), {}},                                  // two keys for one direction count once: no move
        {Press(KeyCode::D), {"up 900 270,288"}},             // only opposites held: rest, lifted
        {Release(KeyCode::Left), {}},                             // A still cancels D
        {Release(KeyCode::A), {"down 900 270,288", "move 900 390,288"}},
        {Release(KeyCode::D), {"up 900 270,288"}},
        {Press(KeyCode::Unknown), {}},
    };
    for (const Step& step : steps) {
        input.Handle(step.event);
        // std::get throws on any other kind of event, so the table may hold key events only.
        const auto& key = std::get<KeyInput>(step.event);
        EXPECT_EQ(testsupport::TakePointerLog(eng.Input()), step.expected)
            << "key " << static_cast<int>(key.key) << (key.released ? " released" : " pressed");
    }
}

TEST(WindowInputKeys, KeysTypedIntoAFocusedFieldNeitherSteerNorPause) {
    engine::Engine eng(testsupport::TestOptions());
    engine::Screen::SetSize(540, 960);
    auto* field = engine::GameObject::Create("name")->AddComponent<engine::InputField>();
    WindowInput input(eng, true);
    field->Select();
    // D and Up would steer and P would pause if the field did not have the focus.
    for (KeyCode key : {KeyCode::D, KeyCode::Up, KeyCode::P}) input.Handle(Press(key));
    EXPECT_EQ(testsupport::TakePointerLog(eng.Input()), std::vector<std::string>{});
    EXPECT_FALSE(eng.paused());
    EXPECT_TRUE(field->isFocused());

    // The field lets go: the same keys steer and pause again, and a key held into the field is let go.
    input.Handle(Press(KeyCode::Return));
    // The rest of the test needs the field to have let go, so it stops here if Return did not end
    // the editing.
    ASSERT_FALSE(field->isFocused());
    input.Handle(Press(KeyCode::D));
    EXPECT_EQ(testsupport::TakePointerLog(eng.Input()), (std::vector<std::string>{"down 900 270,288", "move 900 390,288"}));
    field->Select();
    // D went down before the field took the focus. Its release must still reach the steering, or
    // the finger would stay down with no key holding it.
    input.Handle(Release(KeyCode::D));
    EXPECT_EQ(testsupport::TakePointerLog(eng.Input()), std::vector<std::string>{"up 900 270,288"});
    // Return takes the focus from the field again, so the P that follows pauses instead of being
    // typed.
    input.Handle(Press(KeyCode::Return));
    input.Handle(Press(KeyCode::P));
    EXPECT_TRUE(eng.paused());
}

TEST(WindowInputKeys, POrLosingTheFocusPausesTheSimulationClockAndShowsPaused) {
    struct Case {
        const char* name;
        // Passed to WindowInput as its second argument; when false, neither P nor a lost focus may
        // stop the clock.
        bool pausable;
        std::vector<engine::WindowEvent> events;
        bool paused;
    };
    // P works as a switch, so two presses cancel out, while its repeats and release do nothing.
    // Losing the focus only ever pauses: a second loss must not resume the run.
    const Case cases[] = {
        {"P", true, {Press(KeyCode::P)}, true},
        {"P held", true, {Press(KeyCode::P), KeyInput{KeyCode::P, true}, Release(KeyCode::P)}, true},
        {"P twice", true, {Press(KeyCode::P), Release(KeyCode::P), Press(KeyCode::P)}, false},
        {"focus lost", true, {engine::FocusLost{}}, true},
        {"focus lost twice", true, {engine::FocusLost{}, engine::FocusLost{}}, true},
        {"P in a run that never pauses", false, {Press(KeyCode::P)}, false},
        {"focus lost in a run that never pauses", false, {engine::FocusLost{}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng(testsupport::TestOptions());
        WindowInput input(eng, c.pausable);
        eng.Step(0.1f);
        // Read after one step, so the comparison starts from a clock that has already been
        // running.
        const double before = eng.time().time;
        for (const engine::WindowEvent& e : c.events) input.Handle(e);
        eng.Step(0.1f);
        eng.Step(0.1f);
        EXPECT_EQ(eng.paused(), c.paused);
        // A paused clock must not move at all, hence the exact comparison. A running one gains two
        // steps of 0.1 s, with a small tolerance for rounding.
        if (c.paused)
            EXPECT_EQ(eng.time().time, before);
        else
            EXPECT_NEAR(eng.time().time, before + 0.2, 1e-6);
        // The label may not exist in a run that was never paused, so a null result counts as not
        // shown.
        const engine::GameObject* label = engine::GameObject::Find("Paused");
        EXPECT_EQ(label && label->activeInHierarchy(), c.paused);
    }
}
