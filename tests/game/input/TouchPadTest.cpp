/*
 * Sends pointer events into a loaded scene and follows them through the hub's entries, the touch
 * pad's output and axes, and the ring and knob that show the drag. Each Send queues one event and
 * runs one frame, so the state can be read right after it. The pad's output depends on the ring's
 * radius, and the last test expects a ring without a usable hub to stop the scene with an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/crossinput/CrossPlatformInputManager.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBaseController.h"
#include "game/input/JoystickController.h"
#include "game/input/TouchPad.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vector2;
using Orbel::InputSystem::InputManager;
using Orbel::InputSystem::PointerEventTriggerType;
using Orbel::InputSystem::TouchPad;
using Tindle::Runtime::InterfaceSystem::JoystickBaseController;
using Tindle::Runtime::InterfaceSystem::JoystickController;

// A screen-covering touch area with the hub's dispatcher and the main touch pad, and the visual joystick
// whose ring is 400 canvas units high: a radius of 100 pixels on the 540-pixel-wide screen.
class TouchPadTest : public ::testing::Test {
protected:
    TouchPadTest() : eng(testsupport::TestOptions()) {
        eng.LoadScene("TouchPad");
        eng.Step(kFrame);
        // The hub, ring and knob come from the loaded scene, so they can be looked up only after
        // LoadScene.
        pad = InputManager::Instance()->MainTouchPad();
        ring = engine::GameObject::Find("Ring")->GetComponent<JoystickBaseController>();
        knob = engine::GameObject::Find("Knob")->GetComponent<JoystickController>();
    }
    void Send(void (engine::InputQueue::*event)(int, Vector2), int id, Vector2 at) {
        (eng.Input().*event)(id, at);
        eng.Step(kFrame);
    }
    Vector2 Output() const { return {pad->m_JoytickOutput.x, pad->m_JoytickOutput.y}; }

    static constexpr float kFrame = 1.0f / 60;
    static constexpr Vector2 kPress{100, 480};
    engine::Engine eng;
    TouchPad* pad = nullptr;
    JoystickBaseController* ring = nullptr;
    JoystickController* knob = nullptr;
};

TEST_F(TouchPadTest, OutputIsTheSquaredDistanceOverTheSquaredRadius) {
    // The outputs below all depend on this radius, so a scene with another ring size stops the
    // test here.
    ASSERT_FLOAT_EQ(ring->Radius(), 100);
    struct Case {
        Vector2 offset;
        Vector2 output;
    };
    // The output points along the drag: {50, 0} gives 2500 / 10000 = 0.25 and {200, 0} gives 4,
    // with no clamp at 1. {-60, 80} is 100 long, so the factor is 1 and only the direction
    // remains. In {50, 9} the 9 is dropped before the length is taken, or x would come out above
    // 0.25.
    const Case cases[] = {
        {{50, 0}, {0.25f, 0}},
        {{200, 0}, {4, 0}},
        {{0, -100}, {0, -1}},
        {{50, 9}, {0.25f, 0}},  // a component below the drag threshold counts as 0
        {{-60, 80}, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        Send(&engine::InputQueue::PointerDown, 0, kPress);
        Send(&engine::InputQueue::PointerMove, 0, kPress + c.offset);
        EXPECT_NEAR(Output().x, c.output.x, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(Output().y, c.output.y, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(engine::CrossPlatformInputManager::GetAxis("Horizontal"), c.output.x, 1e-4);
        Send(&engine::InputQueue::PointerUp, 0, kPress + c.offset);
        EXPECT_EQ(Output(), Vector2(0, 0));
        EXPECT_FLOAT_EQ(engine::CrossPlatformInputManager::GetAxis("Vertical"), 0);
    }
}

TEST_F(TouchPadTest, TracksOneFingerAtATime) {
    std::vector<int> downs, drags, ups;
    // Ids are recorded rather than counts, so the lists also show which finger was heard.
    pad->onDown.AddListener([&](engine::PointerEventData& d) { downs.push_back(d.pointerId); });
    pad->onDrag.AddListener([&](engine::PointerEventData& d) { drags.push_back(d.pointerId); });
    pad->onUp.AddListener([&](engine::PointerEventData& d) { ups.push_back(d.pointerId); });
    Send(&engine::InputQueue::PointerDown, 0, kPress);
    Send(&engine::InputQueue::PointerDown, 1, {400, 800});
    Send(&engine::InputQueue::PointerMove, 1, {400, 700});
    Send(&engine::InputQueue::PointerUp, 1, {400, 700});
    // m_Id is the pointer being tracked, or -1 when there is none; the second finger's whole press
    // and release leave it at 0.
    EXPECT_EQ(pad->m_Id, 0);
    Send(&engine::InputQueue::PointerMove, 0, kPress + Vector2{30, 0});
    Send(&engine::InputQueue::PointerUp, 0, kPress + Vector2{30, 0});
    EXPECT_EQ(downs, std::vector<int>{0});
    EXPECT_EQ(drags, std::vector<int>{0});
    EXPECT_EQ(ups, std::vector<int>{0});
    EXPECT_EQ(pad->m_Id, -1);
    EXPECT_FALSE(pad->eventData.has_value());
}

TEST_F(TouchPadTest, HubEntryHearsEveryPressUntilItsHandlerRemovesItself) {
    InputManager::Entry& entry = (*InputManager::Instance())[PointerEventTriggerType::PointerDown];
    int presses = 0;
    // Declared before AddListener is called, because the lambda captures it by reference and needs
    // the value assigned afterwards.
    engine::Event<engine::PointerEventData&>::Handle handle = 0;
    handle = entry.callback.AddListener([&](engine::PointerEventData&) {
        // Removal happens while the entry is being raised; the third press then goes unheard, so
        // the count stays at 2.
        if (++presses == 2) entry.callback.RemoveListener(handle);
    });
    for (Vector2 at : {Vector2{10, 10}, Vector2{500, 900}, Vector2{270, 480}}) {
        Send(&engine::InputQueue::PointerDown, 3, at);
        Send(&engine::InputQueue::PointerUp, 3, at);
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(TouchPadTest, HubEntriesHearTheirOwnKindOfEvent) {
    using Kind = PointerEventTriggerType;
    std::vector<Kind> heard;
    for (Kind kind : {Kind::PointerEnter, Kind::PointerExit, Kind::PointerDown, Kind::PointerUp, Kind::PointerClick, Kind::Drag,
                      Kind::Drop, Kind::Scroll, Kind::InitializePotentialDrag, Kind::BeginDrag, Kind::EndDrag})
        (*InputManager::Instance())[kind].callback.AddListener([&heard, kind](engine::PointerEventData&) { heard.push_back(kind); });
    // The whole gesture is queued for one frame, which puts the order within that frame to the
    // test.
    eng.Input().PointerDown(0, kPress);
    eng.Input().PointerMove(0, kPress + Vector2{40, 0});
    eng.Input().PointerUp(0, kPress + Vector2{40, 0});
    eng.Input().PointerScroll(engine::InputQueue::kMouse, kPress, {0, 1});
    eng.Step(kFrame);
    // The 40-pixel move counts as a drag, so PointerUp is followed by Drop and EndDrag and there
    // is no PointerClick. The second PointerEnter comes from the mouse, a pointer of its own that
    // arrives with the scroll.
    EXPECT_EQ(heard, (std::vector<Kind>{Kind::PointerEnter, Kind::PointerDown, Kind::InitializePotentialDrag, Kind::BeginDrag,
                                        Kind::Drag, Kind::PointerUp, Kind::Drop, Kind::EndDrag, Kind::PointerExit,
                                        Kind::PointerEnter, Kind::Scroll}));
}

TEST_F(TouchPadTest, ARefusedSecondHubLeavesTheFirstOneHearing) {
    InputManager* first = InputManager::Instance();
    // Held in a Ref, which turns false once the copy is destroyed; a raw pointer would dangle
    // after the step.
    const engine::Ref<InputManager> second = engine::Instantiate(first);
    eng.Step(kFrame);  // the refused copy goes at the end of the frame
    EXPECT_FALSE(second);
    EXPECT_EQ(InputManager::Instance(), first);
    int presses = 0;
    (*first)[PointerEventTriggerType::PointerDown].callback.AddListener([&](engine::PointerEventData&) { ++presses; });
    Send(&engine::InputQueue::PointerDown, 0, kPress);
    Send(&engine::InputQueue::PointerUp, 0, kPress);
    // Exactly one: the copy has neither cut off the first hub nor added a second call.
    EXPECT_EQ(presses, 1);
}

TEST_F(TouchPadTest, KnobFollowsTheFingerWithinTheRing) {
    auto* knobRenderer = knob->renderer.get();
    auto* ringRenderer = ring->renderer.get();
    EXPECT_EQ(knobRenderer->GetAlpha(), 0);
    EXPECT_EQ(ringRenderer->GetAlpha(), 0);
    Send(&engine::InputQueue::PointerDown, 0, kPress);
    EXPECT_EQ(knobRenderer->GetAlpha(), 1);
    EXPECT_EQ(ringRenderer->GetAlpha(), 1);
    EXPECT_EQ(ring->Position(), engine::Vector3(kPress.x, kPress.y, 0));
    struct Case {
        Vector2 offset;
        Vector2 knob;
    };
    // Offsets count from the press point, not from the last move. Up to 100 pixels the knob sits
    // under the finger; beyond that the offset is scaled to the radius: {300, 400} is 500 long, so
    // it becomes {60, 80}.
    const Case cases[] = {
        {{60, 0}, {60, 0}}, {{100, 0}, {100, 0}}, {{300, 0}, {100, 0}}, {{300, 400}, {60, 80}}, {{0, -250}, {0, -100}},
    };
    for (const Case& c : cases) {
        Send(&engine::InputQueue::PointerMove, 0, kPress + c.offset);
        const Vector2 at = engine::RectLayout::ScreenPivot(*knob->rectTransform) - kPress;
        EXPECT_NEAR(at.x, c.knob.x, 1e-3) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(at.y, c.knob.y, 1e-3) << c.offset.x << "," << c.offset.y;
    }
    Send(&engine::InputQueue::PointerUp, 0, kPress);
    EXPECT_EQ(knobRenderer->GetAlpha(), 0);
    EXPECT_EQ(ringRenderer->GetAlpha(), 0);
}

// The ring alone, or with a hub that lacks a part; each is a broken scene that names what is missing.
TEST(JoystickRing, WithoutAHubToTellItsRadiusIsAClearError) {
    // The numbers given as renderer and rectTransform are object ids, so the ring uses its own
    // components on object 3.
    const std::string ring = R"({"id":1,"name":"Canvas","components":[{"type":"Canvas","referenceResolution":[1080,1920]}]},
        {"id":3,"name":"Ring","parent":1,"components":[{"type":"RectTransform","sizeDelta":[400,400]},{"type":"CanvasRenderer"},
         {"type":"JoystickBaseController","renderer":3,"rectTransform":3}]})";
    const std::string touchArea = R"({"id":2,"name":"TouchArea","parent":1,"components":[{"type":"RectTransform"},
         {"type":"PointerEventTrigger"}]})";
    struct Case {
        const char* name;
        std::string extraObjects;
        const char* expected;
    };
    const Case cases[] = {
        {"no hub", "", "JoystickBaseController on \"Ring\" needs an InputManager with a mainTouchPad"},
        {"a hub without its touch pad", touchArea + R"(,{"id":5,"name":"Hub","components":[{"type":"InputManager","eventTrigger":2}]})",
         "JoystickBaseController on \"Ring\" needs an InputManager with a mainTouchPad"},
        {"a hub without its dispatcher", touchArea + R"(,{"id":5,"name":"Hub","components":[{"type":"InputManager"}]})",
         "InputManager on \"Hub\" has no eventTrigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        std::filesystem::create_directories(dir.path() + "/scenes");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadScene reads it.
        std::ofstream(dir.path() + "/scenes/Ring.scene.json")
            << R"({"objects":[)" << ring << (c.extraObjects.empty() ? "" : ",") << c.extraObjects << "]}";
        engine::Engine eng(testsupport::TestOptions(dir.path()));
        // The error may come from the load or from the first frame, so both are inside the try.
        try {
            eng.LoadScene("Ring");
            eng.Step(1.0f / 60);
            // FAIL returns from the test, so the cases after this one would not run.
            FAIL() << "played a joystick without its hub";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
