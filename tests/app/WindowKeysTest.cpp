#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "app/WindowKeys.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/InputField.h"
#include "tests/support/TestEngine.h"

namespace {
SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}
SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}
}  // namespace

TEST(WindowKeys, TypingGoesToTheFocusedFieldOnly) {
    engine::Engine eng(testsupport::TestOptions());
    auto* focused = engine::GameObject::Create("name")->AddComponent<engine::InputField>();
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::InputField>();
    std::string submitted;
    focused->onEndEdit.AddListener([&](const std::string& text) { submitted = text; });
    ForwardWindowText(Typed("x"));  // nothing focused yet
    focused->Select();
    for (const SDL_Event& e : {Typed("Ra"), Typed("ft"), Key(SDLK_BACKSPACE), Key(SDLK_RETURN)}) ForwardWindowText(e);
    EXPECT_EQ(submitted, "Raf");
    EXPECT_FALSE(focused->isFocused());
    EXPECT_EQ(other->text(), "");
}
