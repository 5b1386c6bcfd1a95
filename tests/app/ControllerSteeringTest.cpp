#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ControllerSteering.h"
#include "engine/core/Screen.h"
#include "engine/input/ControllerInput.h"
#include "engine/input/InputQueue.h"
#include "engine/runtime/Engine.h"
#include "tests/support/PointerLog.h"
#include "tests/support/TestEngine.h"

TEST(ControllerSteering, AStickOutOfItsDeadZoneHoldsAFingerDraggedAsFarAsTheStickIsPushed) {
    engine::Engine eng(testsupport::TestOptions());
    engine::Screen::SetSize(540, 960);  // the finger presses at (270, 288)
    engine::InputQueue queue;
    ControllerSteering steering(queue);
    struct Step {
        engine::ControllerInput stick;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {{0, {0.1f, 0.1f}}, {}},                                  // inside the dead zone: no finger
        {{0, {0.5f, 0}}, {"down 1000 270,288", "move 1000 330,288"}},
        {{0, {0, -1}}, {"move 1000 270,168"}},                    // held: the same finger moves
        {{0, {0, -1}}, {}},                                       // held still: no move
        {{0, {1, 1}}, {"move 1000 354,372"}},                     // a corner counts as full range, no more
        {{1, {-1, 0}}, {"down 1001 270,288", "move 1001 150,288"}},  // a second controller has its own finger
        {{0, {0.05f, 0}}, {"up 1000 270,288"}},                   // back at rest: lifted where it pressed
        {{0, {0, 0}}, {}},
    };
    for (const Step& step : steps) {
        steering.Apply(step.stick);
        EXPECT_EQ(testsupport::TakePointerLog(queue), step.expected) << "stick " << step.stick.leftStick.x << "," << step.stick.leftStick.y;
    }
}
