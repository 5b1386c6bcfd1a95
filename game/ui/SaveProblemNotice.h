#pragma once
#include <cstddef>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// Tells the player, once in a run, that progress cannot be saved and why: the settings store's own
/// line, shown on `panel` for `showSeconds` from the moment the store gives up on its file (at the start
/// or later in play). The first notice is kept across scene loads; the copies that later loads bring
/// remove themselves.
class SaveProblemNotice : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> label;
    float showSeconds = 8;         // unscaled
    int charactersPerLine = 52;    // the line is broken between words to fit the panel

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<SaveProblemNotice>& type);

    /// `text` broken between words into lines of at most `width` characters where the words allow.
    static std::string WrapWords(const std::string& text, size_t width);

private:
    bool shown_ = false;
    double hideAt_ = 0;
};
