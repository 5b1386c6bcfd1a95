/*
 * Taps through the framework's windows with one synthetic finger, as a small state machine over
 * game time. A press stores its point and its release time, and later Drive calls only wait for
 * that time and lift the finger at the same point. With no press pending, Drive asks Shown for the
 * current screen, restarts the look timer if it changed, and otherwise taps where TapPoint says
 * once the look has lasted long enough.
 */
#include "app/FrameworkAutopilot.h"

#include "engine/runtime/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/windows/Window_Gameplay.h"
#include "game/ui/windows/Window_Menu.h"
#include "game/ui/windows/Window_Result.h"

namespace {
constexpr int kAutopilotFinger = 0;

template <class W>
bool IsOnScreen(KeptFind<W>& find) {
    const W* window = find.Get();
    return window && window->IsShown();
}

// The middle of a shown control, found by its object's name as a person finds it by its label.
std::optional<engine::Vector2> CentreOf(const char* name) {
    const engine::GameObject* control = engine::GameObject::Find(name);
    const auto* rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    const engine::Rect area = engine::RectLayout::ScreenRect(*rect);
    return area.min + area.size * 0.5f;
}
}  // namespace

// Tested in order of precedence: when several windows report being shown, the menu wins over the
// result and the result over gameplay.
FrameworkAutopilot::Screen FrameworkAutopilot::Shown() {
    if (IsOnScreen(menu_)) return Screen::Menu;
    if (IsOnScreen(result_)) return Screen::Result;
    if (IsOnScreen(gameplay_)) return Screen::Gameplay;
    return Screen::None;
}

std::optional<engine::Vector2> FrameworkAutopilot::TapPoint(Screen screen) const {
    switch (screen) {
        case Screen::Menu: return engine::Vector2(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
        case Screen::Gameplay: return CentreOf(winNext_ ? "DebugWin" : "DebugLose");
        case Screen::Result: {
            const std::optional<engine::Vector2> next = CentreOf("WinButton");
            return next ? next : CentreOf("LoseButton");
        }
        case Screen::None: break;
    }
    return std::nullopt;
}

void FrameworkAutopilot::Drive() {
    engine::InputQueue& input = engine_.Input();
    const double now = engine_.time().time;
    if (releaseAt_) {
        if (now >= *releaseAt_) {
            input.PointerUp(kAutopilotFinger, pressedAt_);
            releaseAt_.reset();
        }
        return;
    }
    const Screen shown = Shown();
    if (shown != screen_) {
        screen_ = shown;
        shownSince_ = now;
        return;
    }
    if (now - shownSince_ < kLookSeconds) return;
    const std::optional<engine::Vector2> point = TapPoint(shown);
    // The look timer is left alone here, so the control is searched for again at each call until
    // it turns up.
    if (!point) return;
    input.PointerDown(kAutopilotFinger, *point);
    pressedAt_ = *point;
    releaseAt_ = now + kHoldSeconds;
    shownSince_ = now;  // a screen that stays gets another look before another tap
    // Switched only after a tap was sent, so a missing button does not use up the win or loss that
    // is due.
    if (shown == Screen::Gameplay) winNext_ = !winNext_;
}
