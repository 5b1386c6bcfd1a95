/*
 * Stops or restarts the engine's clock and shows or hides a label to match. The label is built the
 * first time a switch needs it and found again through label_ afterwards.
 */
#include "app/PauseSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kAboveEverything = 1000;  // sorting order of the label's canvas
}  // namespace

void PauseSwitch::Set(bool paused) {
    // Leaving here also keeps a disabled switch from ever building the label.
    if (!enabled_) return;
    engine_.SetPaused(paused);
    // Switching off before any pause builds the label too, and hides it at once.
    Label().SetActive(paused);
}

// Asks the engine for the current state, so there is no second flag to fall out of step.
void PauseSwitch::Toggle() { Set(!engine_.paused()); }

engine::GameObject& PauseSwitch::Label() {
    if (engine::GameObject* label = label_.get()) return *label;
    engine::GameObject* label = engine::GameObject::Create("Paused");
    engine::DontDestroyOnLoad(label);
    label->AddComponent<engine::Canvas>()->sortingOrder = kAboveEverything;
    engine::GameObject* line = engine::GameObject::Create("Paused text");
    line->transform()->SetParent(label->transform());
    auto* area = line->AddComponent<engine::RectTransform>();
    // A band above the middle, where the match's own banners do not come.
    area->anchorMin = {0, 0.7f};
    area->anchorMax = {1, 0.8f};
    area->sizeDelta = {0, 0};
    auto* text = line->AddComponent<engine::Text>();
    text->text = "Paused";
    text->fontSize = 96;
    label_ = label;
    return *label;
}
