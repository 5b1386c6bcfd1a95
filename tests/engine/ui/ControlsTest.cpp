/*
 * Drives a button, a toggle and an input field inside a running engine and checks their state and
 * the events they report. The fixture sets up a canvas with one element and steps a frame; each
 * test then adds the control it needs. Pointer events go through the engine's input queue, and a
 * frame follows each one, so the checks after a press or release see its effect. The text tests
 * call the field directly instead, which works only once it has focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// One image in the middle of a screen canvas, the control under test on it; pointers press its centre.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : eng(testsupport::TestOptions()) {
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<engine::Canvas>();
        element = GameObject::Create("element");
        element->transform()->SetParent(canvas->transform());
        rect = element->AddComponent<engine::RectTransform>();
        element->AddComponent<engine::Image>();
        eng.Step(kFrame);
    }
    // Worked out anew at each call from the element's current rectangle.
    Vector2 Centre() const { return engine::RectLayout::ScreenPivot(*rect); }
    void Press() { Send(&engine::InputQueue::PointerDown, Centre()); }
    void Release(Vector2 at) { Send(&engine::InputQueue::PointerUp, at); }
    void Click() {
        Press();
        Release(Centre());
    }

    static constexpr float kFrame = 1.0f / 60;
    // Set up in the constructor's initialiser list, so the engine exists before the body creates
    // the first object.
    engine::Engine eng;
    // Set by the constructor; like rect, it is only borrowed, and nothing here deletes it.
    GameObject* element = nullptr;
    engine::RectTransform* rect = nullptr;

private:
    // Press and Release pass the queue's method as a pointer and so share one path: the event is
    // queued, then a frame runs so that the control has acted on it before the test looks. Both
    // events carry the same -1, so the release belongs to the press.
    void Send(void (engine::InputQueue::*event)(int, Vector2), Vector2 at) {
        (eng.Input().*event)(-1, at);
        eng.Step(kFrame);
    }
};

TEST_F(ControlsTest, ButtonTintsWhileHeldAndNotWhenReleasedOrDisabled) {
    auto* button = element->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Press();
    EXPECT_EQ(button->tint(), button->pressedColor);
    Release(Centre());
    // The tint after a release is plain white, and the click is counted on the release, not on the
    // press.
    EXPECT_EQ(button->tint(), Color::white());
    EXPECT_EQ(clicks, 1);

    Press();
    Release({0, 0});  // let go away from the button: no click, but no longer pressed
    EXPECT_EQ(button->tint(), Color::white());
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Press();
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(button->tint(), button->disabledColor);
    // A full press and release over the disabled button leaves the count at 1.
    Release(Centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleFlipsAndReportsOncePerClick) {
    GameObject* check = GameObject::Create("check");
    check->transform()->SetParent(element->transform());
    auto* mark = check->AddComponent<engine::Image>();
    auto* toggle = element->AddComponent<engine::Toggle>();
    // The toggle shows its state by switching this image on and off, which the checks on mark
    // follow.
    toggle->graphic = mark;
    std::vector<bool> reported;
    toggle->onValueChanged.AddListener([&](bool on) { reported.push_back(on); });

    // A new toggle is on, so the first click turns it off and the second on again.
    Click();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    Click();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));

    // A click on a disabled toggle neither flips it nor reports; the list still has two entries at
    // the end.
    toggle->interactable = false;
    Click();
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);  // no change, no report
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(ControlsTest, InputFieldKeepsToTheCharacterLimit) {
    struct Case {
        // Zero means no limit.
        int limit;
        std::string typed, kept, keptWithAnotherKey;
    };
    // The limit counts characters, not bytes: "é" and "€" are two and three bytes long.
    const Case cases[] = {{0, "abcdef", "abcdef", "abcdefz"},
                          {3, "abcdef", "abc", "abc"},
                          {2, "é€x", "é€", "é€"},
                          {4, "ab", "ab", "abz"}};
    auto* field = element->AddComponent<engine::InputField>();
    // One field serves all the cases, so each begins by clearing the text the last one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " limited to " + std::to_string(c.limit));
        field->SetTextWithoutNotify("");
        field->characterLimit = c.limit;
        // Without focus the field would ignore the text appended next.
        field->Select();
        field->AppendText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        // One more key after the text shows whether there is room: with limit 4, "ab" becomes
        // "abz", while a full field stays as it is.
        field->AppendText("z");
        EXPECT_EQ(field->text(), c.keptWithAnotherKey);
    }
}

TEST_F(ControlsTest, InputFieldTakesKeysOnlyOnceSelectedAndReportsEdits) {
    GameObject* label = GameObject::Create("label");
    label->transform()->SetParent(element->transform());
    auto* field = element->AddComponent<engine::InputField>();
    field->textComponent = label->AddComponent<engine::Text>();
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    // The field has not been selected yet, so neither the text nor the submit may have an effect
    // or be reported.
    field->AppendText("ignored");
    field->Submit();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(ends.empty());

    Click();
    ASSERT_TRUE(field->isFocused());
    field->AppendText("hé");
    field->Backspace();  // removes the whole two-byte "é"
    field->AppendText("i");
    // Submitting reports the final text and takes the focus away, so the text appended next is
    // dropped.
    field->Submit();
    field->AppendText("after");
    // Each edit reports the whole text as it then stands, the backspace included.
    EXPECT_EQ(changes, (std::vector<std::string>{"hé", "h", "hi"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"hi"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "hi");
}

}  // namespace
