/*
 * Edits a UTF-8 string by whole code points and mirrors it into a label. AppendText and Backspace
 * work out the new string and hand it to SetText, which cuts it, shows it and raises the change
 * event; both do nothing while the field is unfocused.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/TypeBuilder.h"

#include <cstddef>

namespace engine {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the first `limit` code points of UTF-8 text (all of it when limit is 0 or more than it has).
std::size_t PrefixBytes(const std::string& text, int limit) {
    if (limit <= 0) return text.size();
    int count = 0;
    // Only lead bytes are counted, so a cut never splits a character: "aéb" with limit 2 returns
    // 3, past the two bytes of "é".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(text[i]) && count++ == limit) return i;
    return text.size();
}

// Start of the last code point of non-empty UTF-8 text.
std::size_t LastCharacterStart(const std::string& text) {
    std::size_t i = text.size() - 1;
    while (i > 0 && IsContinuation(text[i])) --i;
    return i;
}
}  // namespace

void InputField::SetText(const std::string& text) {
    // Compared after the cut, so typing into a full field leaves the text equal and raises no
    // event.
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = text.substr(0, PrefixBytes(text, characterLimit));
    ShowText();
}

void InputField::Select() {
    if (interactable && isActiveAndEnabled()) focused_ = true;
}

void InputField::AppendText(const std::string& typed) {
    if (focused_) SetText(text_ + typed);
}

void InputField::Backspace() {
    if (focused_ && !text_.empty()) SetText(text_.substr(0, LastCharacterStart(text_)));
}

void InputField::Submit() {
    if (!focused_) return;
    // Cleared before the event, so a handler sees the field unfocused and a nested Submit returns
    // at once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::ShowText() {
    if (textComponent) textComponent->text = text_;
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Behaviour>()
        .Field("interactable", &InputField::interactable)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Property<std::string>(
            "text", [](const InputField& f) { return f.text(); },
            [](InputField& f, const std::string& text) { f.SetTextWithoutNotify(text); });
}

}  // namespace engine
