/*
 * Switches windows by id: it walks the list, writes the new state of each window concerned and
 * calls its virtual Show or Hide. State changes pass through one helper, and windows already in
 * the wanted state are left alone, except in the parameterless SetUp, which repeats the call on
 * purpose.
 */
#include "game/ui/windows/WindowManager.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::WindowsManager {

namespace {
void SetState(WindowBase& w, WindowStates state) {
    w.state = state;
    if (state == WindowStates::enabled)
        w.Show();
    else
        w.Hide();
}
}  // namespace

// Empty references are dropped here, so callers need no null check, and they walk a copy while
// window code runs.
std::vector<WindowBase*> WindowManager::Live() const {
    std::vector<WindowBase*> live;
    for (const engine::Ref<WindowBase>& w : _windows)
        if (w) live.push_back(w.get());
    return live;
}

void WindowManager::Show(Windows window, bool additive) {
    for (WindowBase* w : Live()) {
        if (w->window == window) {
            // With Menu shown and Result hidden, Show(Result, false) enables Result and disables
            // Menu; with additive true, Menu stays as it is.
            if (w->state == WindowStates::disabled) SetState(*w, WindowStates::enabled);
        } else if (!additive && w->state == WindowStates::enabled) {
            SetState(*w, WindowStates::disabled);
        }
    }
}

void WindowManager::Hide(Windows window) {
    for (WindowBase* w : Live())
        if (w->window == window && w->state == WindowStates::enabled) SetState(*w, WindowStates::disabled);
}

void WindowManager::SetUp() {
    for (WindowBase* w : Live()) SetState(*w, w->state);
}

void WindowManager::SetUp(Windows window, bool value) {
    for (WindowBase* w : Live())
        if (w->window == window) w->SetUp(value);
}

void WindowManager::Describe(engine::TypeBuilder<WindowManager>& type) {
    type.Base<engine::Behaviour>().Field("_windows", &WindowManager::_windows);
}

}  // namespace Orbel::WindowsManager
