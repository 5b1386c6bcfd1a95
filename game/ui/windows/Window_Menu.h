#pragma once
#include "engine/ui/PointerEventData.h"
#include "game/ui/windows/WindowBase.h"

/// The start screen. With `_hideByTap` it listens to the touch hub's presses while shown; the first one
/// hides it and starts the level.
class Window_Menu : public Orbel::WindowsManager::WindowBase {
public:
    void Show() override;
    /// Hides the menu and stops listening for its tap, so a menu hidden by the manager starts nothing.
    void Hide() override;
    void OnPointerDown(engine::PointerEventData& eventData);

    static void Describe(engine::TypeBuilder<Window_Menu>& type);

private:
    bool _hideByTap = true;
};
