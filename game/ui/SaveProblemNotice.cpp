/*
 * Shows the settings store's save problem once, then hides it after a set time. Awake leaves a
 * single notice alive across scene loads, and that one polls the store every frame. The text is
 * wrapped just before the panel appears.
 */
#include "game/ui/SaveProblemNotice.h"

#include <sstream>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/EngineContext.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"

void SaveProblemNotice::Awake() {
    // Comes before the search for others, so a surplus copy never shows its panel while waiting to
    // be removed.
    panel->SetActive(false);
    for (SaveProblemNotice* other : engine::FindObjectsOfType<SaveProblemNotice>()) {
        if (other == this) continue;
        SetEnabled(false);  // not even for the rest of this frame
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
}

void SaveProblemNotice::Update() {
    const double now = engine::Time::unscaledTime();
    const std::string& problem = engine::EngineContext::Current().Get<engine::SettingsStore>().saveProblem();
    // shown_ is never cleared, so a problem text that changes later does not open the panel again.
    if (!shown_ && !problem.empty()) {
        shown_ = true;
        // Unscaled time keeps the countdown running while game time is paused: shown at 12.5 with
        // 8 seconds, it hides at 20.5.
        hideAt_ = now + showSeconds;
        label->text = WrapWords(problem, static_cast<size_t>(charactersPerLine));
        panel->SetActive(true);
    } else if (shown_ && now >= hideAt_ && panel->activeSelf()) {
        panel->SetActive(false);
    }
}

void SaveProblemNotice::Describe(engine::TypeBuilder<SaveProblemNotice>& type) {
    type.Base<engine::Behaviour>()
        .Field("panel", &SaveProblemNotice::panel)
        .Field("label", &SaveProblemNotice::label)
        .Field("showSeconds", &SaveProblemNotice::showSeconds)
        .Field("charactersPerLine", &SaveProblemNotice::charactersPerLine);
}

std::string SaveProblemNotice::WrapWords(const std::string& text, size_t width) {
    std::istringstream words(text);
    std::string wrapped, line;
    for (std::string word; words >> word;) {
        // The 1 is the joining space. At width 10, "save file is locked" breaks after "save file",
        // since 9 + 1 + 2 is 12. A word longer than the width stays whole on its own line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            wrapped += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line is still pending here and is added without a line break; a text without words
    // gives an empty string.
    return wrapped + line;
}
