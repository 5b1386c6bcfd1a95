/*
 * Switches a canvas on and off from a window's stored state. Start turns that state into a call of
 * the virtual Show or Hide, so a derived window's own set-up or clean-up runs at that point too.
 */
#include "game/ui/windows/WindowBase.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace Orbel::WindowsManager {

void WindowBase::Start() {
    if (state == WindowStates::disabled)
        Hide();
    else
        Show();
}

void WindowBase::Show() { windowCanvas->SetEnabled(true); }

void WindowBase::Hide() { windowCanvas->SetEnabled(false); }

void WindowBase::SetUp(bool) {}

// A window without a canvas counts as hidden here, while Show and Hide need the canvas to be set.
bool WindowBase::IsShown() const { return windowCanvas && windowCanvas->enabled(); }

void WindowBase::Describe(engine::TypeBuilder<WindowBase>& type) {
    type.Base<engine::Behaviour>()
        .Field("windowCanvas", &WindowBase::windowCanvas)
        .Field("state", &WindowBase::state)
        .Field("window", &WindowBase::window);
}

}  // namespace Orbel::WindowsManager
