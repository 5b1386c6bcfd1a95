/*
 * Drives the event system of a running engine with made-up pointer input and checks which object
 * is hit and which events reach it. The fixture has loaded the scene and run one step before a
 * test body starts. Event tests then attach recorders, queue downs, moves and ups, run a step to
 * have them delivered and compare the recorded strings; raycast tests skip the queue and ask for
 * the object at a point directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputQueue.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;

/// Writes every pointer event it gets as "kind:pointerId".
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }

private:
    void Note(const char* kind, const PointerEventData& d) {
        std::string note = kind;  // appended piece by piece: GCC 12 at -O3 misreads a chain of + as an overlapping copy
        note += ':';
        note += std::to_string(d.pointerId);
        events.push_back(std::move(note));
    }
};

// The screen is 540x960 pixels; the canvas's reference width 1080 gives half a pixel per canvas unit.
// Panel: 200x200 px around the centre (270, 480); Item: 50x50 px around the centre; Button: 150x60 px
// from (195, 20); Corner (overlay canvas): 50x50 px at the origin. PopupCover covers the whole screen
// over them all, under the nested canvas Popup, which starts switched off.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() : eng(testsupport::TestOptions()) {
        eng.LoadScene("Pointers");
        eng.Step(kFrame);
    }
    // The name must belong to an object that Find can return, since the result is dereferenced at
    // once.
    engine::GameObject& Object(const std::string& name) { return *engine::GameObject::Find(name); }
    // A recorder handles presses, clicks and drags alike, so where it is put decides where
    // bubbling stops: with one on Panel, a press on Item ends at Panel and goes no higher.
    Recorder& RecordOn(const std::string& name) { return *Object(name).AddComponent<Recorder>(); }
    // All three events are queued before the single step, so the whole gesture is handled in one
    // frame, with one jump between the two points.
    void Tap(int id, Vector2 from, Vector2 to) {
        eng.Input().PointerDown(id, from);
        eng.Input().PointerMove(id, to);
        eng.Input().PointerUp(id, to);
        eng.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60;
    engine::Engine eng;
};

TEST_F(EventSystemTest, HitsTheTopmostRaycastTarget) {
    struct Case {
        Vector2 point;
        const char* hit;
    };
    // Panel spans x 170 to 370 (270 minus and plus 100) and Button starts at (195, 20), so several
    // points lie within a pixel of an edge to pin down which side owns it.
    const Case cases[] = {
        {{10, 900}, "Back"},     {{270, 480}, "Item"},   {{175, 575}, "Panel"},  // under the label, which is no target
        {{365, 385}, "Panel"},   // under the inactive object
        {{270, 50}, "Button"},   {{196, 21}, "Button"},  {{194, 50}, "Back"},
        {{20, 20}, "Corner"},    // higher sorting order beats later hierarchy
        {{369, 480}, "Panel"},   {{370, 480}, "Back"},   // right edge belongs to the neighbour
    };
    for (const Case& c : cases) {
        engine::GameObject* hit = eng.eventSystem().Raycast(c.point);
        // A miss has to end the test here, because the next line dereferences the hit.
        ASSERT_NE(hit, nullptr) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit->name(), c.hit) << c.point.x << "," << c.point.y;
    }
    // x 600 is beyond the 540 pixel wide screen, so not even the full-size background may be hit.
    EXPECT_EQ(eng.eventSystem().Raycast({600, 100}), nullptr);
}

// On comes first and off second, so the second pass also shows that a cover which has just taken
// pointers lets them through again. Only the Canvas component is switched; the Popup object is
// left alone.
TEST_F(EventSystemTest, ANestedCanvasSwitchedOnTakesPointersThatItHidesWhenOff) {
    engine::Behaviour& popup = *Object("Popup").GetComponent<engine::Canvas>();
    for (const bool on : {true, false}) {
        popup.SetEnabled(on);
        EXPECT_EQ(eng.eventSystem().Raycast({270, 480})->name(), on ? "PopupCover" : "Item");
        EXPECT_EQ(eng.eventSystem().Raycast({10, 900})->name(), on ? "PopupCover" : "Back");
    }
}

// The press lands on Item, which has no handler, and climbs to Panel. No move is queued, so the
// jump to (10, 900) carried by the release itself must yield the exit, begin and drag before the
// up. Back is only hovered: the up goes to Panel, which took the press, and the drag rules out a
// click.
TEST_F(EventSystemTest, PressBubblesToTheNearestHandlerAndReleaseReturnsToIt) {
    Recorder& panel = RecordOn("Panel");
    Recorder& back = RecordOn("Back");
    eng.Input().PointerDown(3, {270, 480});
    eng.Input().PointerUp(3, {10, 900});
    eng.Step(kFrame);
    EXPECT_EQ(panel.events, (std::vector<std::string>{"enter:3", "down:3", "exit:3", "begin:3", "drag:3", "up:3", "end:3"}));
    EXPECT_EQ(back.events, (std::vector<std::string>{"enter:3", "exit:3"}));
}

TEST_F(EventSystemTest, MovingTheDragThresholdMakesADragInsteadOfAClick) {
    // The cases below are built around a threshold of 10 pixels: 9.9 is still a click, while (6,
    // -8) has a length of exactly 10 and already drags.
    ASSERT_EQ(eng.eventSystem().pixelDragThreshold, 10);
    struct Case {
        Vector2 move;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {"down:0", "up:0", "click:0"}},
        {{9.9f, 0}, {"down:0", "up:0", "click:0"}},
        {{6, -8}, {"down:0", "begin:0", "drag:0", "up:0", "end:0"}},
        {{0, 40}, {"down:0", "begin:0", "drag:0", "up:0", "end:0"}},
    };
    Recorder& panel = RecordOn("Panel");
    for (const Case& c : cases) {
        panel.events.clear();
        Tap(0, {250, 460}, Vector2{250, 460} + c.move);
        // A finger enters on its press and exits on its release, which says nothing about the
        // threshold. Whole words are matched so that "end:0" stays in the list.
        std::erase_if(panel.events, [](const std::string& e) { return e.starts_with("enter") || e.starts_with("exit"); });
        EXPECT_EQ(panel.events, c.events) << c.move.x << "," << c.move.y;
    }
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOnItWithoutDragging) {
    int clicks = 0;
    Object("Button").GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Tap(0, {270, 50}, {270, 50});
    EXPECT_EQ(clicks, 1);
    // 20 pixels exceed the drag threshold, while x 290 is still inside the button's 195 to 345.
    // The count is compared once after all three taps, so a click from any of them would show.
    Tap(0, {270, 50}, {290, 50});  // dragged, though still on the button
    Tap(0, {270, 50}, {270, 300});  // released elsewhere
    Tap(0, {270, 300}, {270, 50});  // pressed elsewhere
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MouseIsPointerMinusOneAndKeepsHoveringWhileFingersAreForgotten) {
    Recorder& panel = RecordOn("Panel");
    Tap(engine::InputQueue::kMouse, {250, 460}, {250, 460});
    Tap(2, {250, 460}, {250, 460});
    EXPECT_EQ(panel.events, (std::vector<std::string>{"enter:-1", "down:-1", "up:-1", "click:-1", "enter:2", "down:2", "up:2",
                                                      "click:2", "exit:2"}));
    ASSERT_NE(eng.eventSystem().Pointer(-1), nullptr);
    // (250, 460) is inside Item, which covers 245 to 295 by 455 to 505. The pointer therefore
    // names Item as entered, although the recorder on Panel, its ancestor, heard the enter too.
    EXPECT_EQ(eng.eventSystem().Pointer(-1)->pointerEnter.get(), &Object("Item"));
    EXPECT_EQ(eng.eventSystem().Pointer(2), nullptr);
}

TEST_F(EventSystemTest, HoverFollowsTheAncestorsOfTheSameObjectWhenTheyChange) {
    Recorder& panel = RecordOn("Panel");
    Recorder& canvas = RecordOn("Canvas");
    Recorder& item = RecordOn("Item");
    eng.Input().PointerMove(engine::InputQueue::kMouse, {270, 480});
    eng.Input().PointerMove(engine::InputQueue::kMouse, {271, 480});  // still on the item: nothing new
    eng.Step(kFrame);
    const std::vector<std::string> entered{"enter:-1"};
    EXPECT_EQ(item.events, entered);
    EXPECT_EQ(panel.events, entered);
    EXPECT_EQ(canvas.events, entered);

    // Out of the panel, straight onto the canvas, on top of everything: the pointer is over the item still.
    Object("Item").transform()->SetParent(Object("Canvas").transform());
    // Shows that the hit object is unchanged by the new parent, so the exit expected of Panel
    // below can come only from the changed chain of ancestors.
    ASSERT_EQ(eng.eventSystem().Raycast({272, 480}), &Object("Item"));
    eng.Input().PointerMove(engine::InputQueue::kMouse, {272, 480});
    eng.Step(kFrame);
    EXPECT_EQ(item.events, entered);
    EXPECT_EQ(panel.events, (std::vector<std::string>{"enter:-1", "exit:-1"}));
    EXPECT_EQ(canvas.events, entered);
}

TEST_F(EventSystemTest, QueuedEventsAreDeliveredAtTheNextStep) {
    Recorder& panel = RecordOn("Panel");
    eng.Input().PointerDown(0, {250, 460});
    // Queueing alone must not call a handler; the lists fill during the step. The finger is never
    // lifted here, so no up or exit follows.
    EXPECT_TRUE(panel.events.empty());
    eng.Step(kFrame);
    EXPECT_EQ(panel.events, (std::vector<std::string>{"enter:0", "down:0"}));
}

}  // namespace
