#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Text.h"

namespace engine {

/// A one-line text entry. A click while interactable selects it; keyboard input then reaches it through
/// AppendText, Backspace and Submit. The text is at most `characterLimit` characters (UTF-8 code points;
/// 0 means no limit), is shown by `textComponent`, raises `onValueChanged` at every change and `onEndEdit`
/// when submitted.
class InputField : public Behaviour, public IPointerClickHandler {
public:
    bool interactable = true;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the limit); raises `onValueChanged` when it changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused_; }
    void Select();
    /// Typed characters, appended up to the limit; ignored unless selected.
    void AppendText(const std::string& typed);
    /// Removes the last character; ignored unless selected.
    void Backspace();
    /// Ends the edit: deselects and raises `onEndEdit`; ignored unless selected.
    void Submit();

    void Start() override { ShowText(); }
    void OnDisable() override { focused_ = false; }
    void OnPointerClick(PointerEventData&) override { Select(); }

    static void Describe(TypeBuilder<InputField>& type);

private:
    void ShowText();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
