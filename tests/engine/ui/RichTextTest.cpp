#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RichText.h"
#include "tests/support/TestEngine.h"

TEST(RichText, ColourTagsColourTheirCharactersAndOtherMarkupIsShownAsWritten) {
    engine::Engine eng(testsupport::TestOptions());
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::RichText>();
    label->text = "a<color=#FF0000>b<color=#00FF0080>c</color></color><b>d</b><size=3>é";
    EXPECT_EQ(label->PlainText(), "abcd<size=3>é");
    const std::vector<engine::Color> colors = label->CharacterColors();
    ASSERT_EQ(colors.size(), 13u);  // one per code point: 'é' is two bytes, one character
    EXPECT_EQ(colors[0], engine::Color::white());
    EXPECT_EQ(colors[1], engine::Color(1, 0, 0, 1));
    EXPECT_NEAR(colors[2].a, 128.0f / 255, 1e-6);
    EXPECT_EQ(colors[2].g, 1);
    EXPECT_EQ(colors[3], engine::Color::white());  // back outside both tags
    label->text = "<color=#12>x</color>";  // a colour it cannot read, and the unmatched close, are shown
    EXPECT_EQ(label->PlainText(), "<color=#12>x</color>");
}
