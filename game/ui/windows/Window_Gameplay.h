#pragma once
#include "engine/core/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class RichText;
}  // namespace engine

/// The gameplay screen: "LEVEL n" for the framework level and two debug buttons that end the level as
/// won or lost. Its button listeners come with Show and go with Hide.
class Window_Gameplay : public Orbel::WindowsManager::WindowBase {
public:
    void Show() override;
    void Hide() override;
    void GoToResultWin();
    void GoToResultFail();

    static void Describe(engine::TypeBuilder<Window_Gameplay>& type);

private:
    engine::Ref<engine::Button> debugWinLevel;
    engine::Ref<engine::Button> debugLoseLevel;
    engine::Ref<engine::RichText> _levelText;
};
