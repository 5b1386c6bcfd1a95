#include "app/WindowKeys.h"

#include <SDL.h>

#include "engine/core/ObjectUtility.h"
#include "engine/ui/InputField.h"

namespace {
engine::InputField* FocusedField() {
    for (engine::InputField* field : engine::FindObjectsOfType<engine::InputField>())
        if (field->isFocused()) return field;
    return nullptr;
}
}  // namespace

void ForwardWindowText(const SDL_Event& event) {
    if (event.type != SDL_TEXTINPUT && event.type != SDL_KEYDOWN) return;
    engine::InputField* field = FocusedField();
    if (!field) return;
    if (event.type == SDL_TEXTINPUT) return field->AppendText(event.text.text);
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) field->Backspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->Submit();
}
