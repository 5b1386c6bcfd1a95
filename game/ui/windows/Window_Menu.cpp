/*
 * Waits for a press and turns it into the start of the level. Show subscribes to the input hub's
 * pointer-down event, and the handler hides the window before it notifies the game flow. The hub
 * is looked up anew at each Show and Hide, so no pointer to it is kept between them.
 */
#include "game/ui/windows/Window_Menu.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "game/framework/GameManager.h"
#include "game/framework/RequiredInstance.h"
#include "game/input/InputManager.h"
#include "game/ui/windows/ListenOnce.h"

using Orbel::InputSystem::InputManager;
using Orbel::InputSystem::PointerEventTriggerType;

namespace {
// The touch hub's presses, or none in a scene without a hub.
engine::Event<engine::PointerEventData&>* HubPresses() {
    InputManager* hub = InputManager::Instance();
    return hub ? &(*hub)[PointerEventTriggerType::PointerDown].callback : nullptr;
}
}  // namespace

void Window_Menu::Show() {
    WindowBase::Show();
    if (_hideByTap) {
        if (auto* presses = HubPresses())
            ListenOnce(*presses, this, &Window_Menu::OnPointerDown);
        else
            engine::Log::Warning("[WindowSystem] the menu on \"{}\" finds no InputManager and cannot hide by tap", name());
    }
    engine::Log::Info("[WindowSystem] Show");
}

void Window_Menu::Hide() {
    WindowBase::Hide();
    // Runs whatever `_hideByTap` says, since removing a listener that was not added changes
    // nothing; ListenOnce counts on the same.
    if (auto* presses = HubPresses()) presses->RemoveListener(this, &Window_Menu::OnPointerDown);
    engine::Log::Info("[WindowSystem] Hide");
}

void Window_Menu::OnPointerDown(engine::PointerEventData&) {
    // This bypasses the manager, so `state` stays enabled and a later exclusive Show of another
    // window calls Hide again; Hide therefore has to bear a second call.
    Hide();  // also stops listening
    RequiredInstance<GameManager>("GameManager").MenuHided();
}

void Window_Menu::Describe(engine::TypeBuilder<Window_Menu>& type) {
    type.Base<WindowBase>().Field("_hideByTap", &Window_Menu::_hideByTap);
}
