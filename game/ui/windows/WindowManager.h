#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/bootstrap/SceneSingleton.h"
#include "game/ui/windows/WindowBase.h"

namespace Orbel::WindowsManager {

/// Shows and hides the scene's windows by id, alone or over the others. Several windows may share an
/// id; every operation treats all of them. It keeps no history: a window's `state` is all it knows.
class WindowManager : public SceneSingleton<WindowManager> {
public:
    /// Shows the hidden windows with this id; unless additive, hides every other shown window. One walk
    /// in list order, so shows and hides interleave; each state is written before its Show or Hide runs.
    void Show(Windows window, bool additive);
    /// Hides the shown windows with this id.
    void Hide(Windows window);
    /// Applies every window's state again without changing it.
    void SetUp();
    /// Passes `value` to SetUp of every window with this id.
    void SetUp(Windows window, bool value);

    static void Describe(engine::TypeBuilder<WindowManager>& type);

private:
    /// The live windows, in list order.
    std::vector<WindowBase*> Live() const;

    std::vector<engine::Ref<WindowBase>> _windows;
};

}  // namespace Orbel::WindowsManager
