/*
 * Plays pointer events into a running match and reads back the steering direction that the match
 * progress holds. Events are queued first and take effect in the next Step, so a test queues,
 * steps and then looks. A deflection is the drag from the press point divided by 50 pixels, then
 * shaped by the joystick's settings and kept within length 1.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/input/FloatingJoystick.h"
#include "tests/support/MatchFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The joystick area fills the 540x960 screen; its background is 200 canvas units wide at half a pixel per
// unit, so full deflection is 50 pixels from the press.
class FloatingJoystickTest : public ::testing::Test {
protected:
    FloatingJoystickTest() : match("JoystickMatch") {
        match.Step();
        joystick = engine::GameObject::Find("JoystickArea")->GetComponent<FloatingJoystick>();
    }
    engine::InputQueue& input() { return match.engine().Input(); }
    // Reads the ground-plane direction as a screen one: z takes the place of y, so an upward drag
    // gives a positive second component.
    Vector2 Steering() {
        const Vector3& d = match.progress().JoystickDirection();
        return {d.x, d.z};
    }
    // Queues the press and the drag together, so both are handled in one frame. The finger stays
    // down until the test sends PointerUp.
    void Press(Vector2 at, Vector2 offset) {
        input().PointerDown(0, at);
        input().PointerMove(0, at + offset);
        match.Step();
    }

    static constexpr Vector2 kPress{200, 300};
    testsupport::MatchFixture match;
    FloatingJoystick* joystick = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

TEST_F(FloatingJoystickTest, DragSteersAndReleaseStops) {
    ASSERT_FALSE(joystick->background->gameObject()->activeSelf());
    // 25 / 50 = 0.5 and -40 / 50 = -0.8; the length is about 0.94, so nothing is clamped yet.
    Press(kPress, {25, -40});
    ExpectNear(Steering(), {0.5f, -0.8f});
    ASSERT_TRUE(joystick->background->gameObject()->activeSelf());
    ExpectNear(engine::RectLayout::ScreenPivot(*joystick->background), kPress);

    input().PointerMove(0, kPress + Vector2{500, 0});
    match.Step();
    ExpectNear(Steering(), {1, 0});

    input().PointerUp(0, kPress + Vector2{500, 0});
    match.Step();
    ExpectNear(Steering(), {0, 0});
    EXPECT_FALSE(joystick->background->gameObject()->activeSelf());
}

TEST_F(FloatingJoystickTest, PressAndReleaseWithoutMovingLeavesNoSteering) {
    input().PointerDown(0, kPress);
    input().PointerUp(0, kPress);
    match.Step();
    ExpectNear(Steering(), {0, 0});
}

TEST_F(FloatingJoystickTest, SettingsShapeTheDirection) {
    struct Case {
        const char* name;
        float deadZone;
        engine::Joystick::AxisOptions axes;
        bool snapX, snapY;
        Vector2 offset;
        Vector2 direction;
    };
    using Axes = engine::Joystick::AxisOptions;
    // Offsets are in pixels, so {15, 15} is a deflection of (0.3, 0.3) with length 0.42, inside a
    // dead zone of 0.5, while {30, 0} passes it at 0.6 and is not rescaled. Snapping turns a
    // component into 0 or a full 1: {30, 12} lies about 22 degrees off the horizontal, so y drops
    // to 0, and {20, -20} snaps to (1, -1), which is scaled down to length 1.
    const Case cases[] = {
        {"inside dead zone", 0.5f, Axes::Both, false, false, {15, 15}, {0, 0}},
        {"past dead zone", 0.5f, Axes::Both, false, false, {30, 0}, {0.6f, 0}},
        {"horizontal only", 0, Axes::Horizontal, false, false, {15, 20}, {0.3f, 0}},
        {"vertical only", 0, Axes::Vertical, false, false, {15, 20}, {0, 0.4f}},
        {"snap near the horizontal", 0, Axes::Both, true, true, {30, 12}, {1, 0}},
        {"snap both, kept within length 1", 0, Axes::Both, true, true, {20, -20}, {0.70710678f, -0.70710678f}},
        {"snap on one axis", 0, Axes::Vertical, false, true, {0, 12}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joystick->deadZone = c.deadZone;
        joystick->axisOptions = c.axes;
        joystick->snapX = c.snapX;
        joystick->snapY = c.snapY;
        Press(kPress, c.offset);
        ExpectNear(Steering(), c.direction);
        // One joystick serves all the cases, so the finger is lifted before the next press.
        input().PointerUp(0, kPress + c.offset);
        match.Step();
    }
}

TEST_F(FloatingJoystickTest, HandleMovesByTheHandleRange) {
    joystick->handleRange = 0.5f;
    Press(kPress, {25, 0});
    ExpectNear(joystick->handle->anchoredPosition, {25, 0});  // half deflection x 100 units x 0.5
    input().PointerMove(0, kPress + Vector2{400, 0});
    match.Step();
    ExpectNear(joystick->handle->anchoredPosition, {50, 0});
}

TEST_F(FloatingJoystickTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
    Press(kPress, {25, 0});
    input().PointerDown(1, {400, 700});
    input().PointerMove(1, {400, 600});
    match.Step();
    ExpectNear(Steering(), {0.5f, 0});
    ExpectNear(engine::RectLayout::ScreenPivot(*joystick->background), kPress);
    input().PointerUp(1, {400, 600});
    match.Step();
    ExpectNear(Steering(), {0.5f, 0});
    // Lifting the second finger must not end the first one's drag: 50 pixels up is still full
    // deflection.
    input().PointerMove(0, kPress + Vector2{0, 50});
    match.Step();
    ExpectNear(Steering(), {0, 1});
}

TEST_F(FloatingJoystickTest, FirstPressHidesTheTutorialHint) {
    engine::GameObject* hint = match.progress().tutorialObj();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->activeSelf());
    input().PointerDown(0, kPress);
    match.Step();
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(FloatingJoystickTest, LevelEndHidesTheJoystickAndFreezesTheSteering) {
    Press(kPress, {25, 0});
    match.stage().WinGame();
    match.Advance(5);
    ASSERT_TRUE(match.stage().isLevelEnded());
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    // A release and a new press after the level end change nothing: the 0.5 from the drag before
    // the win stays, where a release during play would set it to 0.
    input().PointerMove(0, kPress + Vector2{0, 50});
    input().PointerUp(0, kPress + Vector2{0, 50});
    Press({100, 100}, {0, -40});
    EXPECT_FALSE(joystick->background->gameObject()->activeInHierarchy());
    ExpectNear(Steering(), {0.5f, 0});
}

}  // namespace
