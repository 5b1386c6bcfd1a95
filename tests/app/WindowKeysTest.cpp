/*
 * Sends typed text and key events through ForwardWindowText and checks that only the focused input
 * field changes, and that Return submits it and ends the focus.
 */
#include <gtest/gtest.h>

#include "app/WindowKeys.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/InputField.h"
#include "tests/support/TestEngine.h"

using engine::KeyCode;
using engine::KeyInput;
using engine::TextInput;

TEST(WindowKeys, TypingGoesToTheFocusedFieldOnly) {
    engine::Engine eng(testsupport::TestOptions());
    auto* focused = engine::GameObject::Create("name")->AddComponent<engine::InputField>();
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::InputField>();
    std::string submitted;
    focused->onEndEdit.AddListener([&](const std::string& text) { submitted = text; });
    // This x must be lost, not kept for later: the submitted text below does not contain it.
    ForwardWindowText(TextInput{"x"});  // nothing focused yet
    focused->Select();
    // "Ra" and "ft" make "Raft", F12 adds nothing and Backspace removes the t. If the release of
    // Backspace counted too, "Ra" would be submitted instead of "Raf".
    for (const engine::WindowEvent& e : std::vector<engine::WindowEvent>{
             TextInput{"Ra"}, TextInput{"ft"}, KeyInput{KeyCode::F12}, KeyInput{KeyCode::Backspace},
             KeyInput{KeyCode::Backspace, false, true}, KeyInput{KeyCode::Return}})  // a release types nothing
        ForwardWindowText(e);
    EXPECT_EQ(submitted, "Raf");
    EXPECT_FALSE(focused->isFocused());
    EXPECT_EQ(other->text(), "");
}
