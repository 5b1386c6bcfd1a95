#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/windows/WindowStates.h"
#include "game/ui/windows/Windows.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace Orbel::WindowsManager {

/// A full-screen interface window drawn by its own canvas: shown, its canvas is on; hidden, off. The
/// window's object stays active, so its components keep running. Only the WindowManager changes `state`.
class WindowBase : public engine::Behaviour {
public:
    /// Windows start before the game flow, so a window the flow shows in its own first step is not
    /// shown a second time by the window's start step.
    static constexpr int ExecutionOrder = -20;

    WindowStates state = WindowStates::enabled;
    Windows window = Windows::Menu;

    /// Applies the editor state: disabled windows hide, enabled ones show.
    void Start() override;
    virtual void Show();
    virtual void Hide();
    virtual void SetUp(bool result);
    /// Whether the window is on the screen now: its canvas is on.
    bool IsShown() const;

    static void Describe(engine::TypeBuilder<WindowBase>& type);

protected:
    engine::Ref<engine::Canvas> windowCanvas;
};

}  // namespace Orbel::WindowsManager
