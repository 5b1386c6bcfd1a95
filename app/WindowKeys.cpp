/*
 * Offers typed text and key presses to the input field that has the focus, and tells the caller
 * whether one took them.
 */
#include "app/WindowKeys.h"

#include "engine/core/ObjectUtility.h"
#include "engine/ui/InputField.h"

namespace {
engine::InputField* FocusedField() {
    for (engine::InputField* field : engine::FindObjectsOfType<engine::InputField>())
        if (field->isFocused()) return field;
    return nullptr;
}
}  // namespace

bool ForwardWindowText(const engine::WindowEvent& event) {
    const auto* text = std::get_if<engine::TextInput>(&event);
    const auto* key = std::get_if<engine::KeyInput>(&event);
    // A key release is turned away even while a field is focused, so the caller can still pass it
    // on to steering.
    if ((!text && !key) || (key && key->released)) return false;
    engine::InputField* field = FocusedField();
    if (!field) return false;
    if (text) field->AppendText(text->text);
    else if (key->key == engine::KeyCode::Backspace) field->Backspace();
    else if (key->key == engine::KeyCode::Return) field->Submit();
    // True also for keys the field has no use for, so typing a P into a name does not pause the
    // match.
    return true;
}
