#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class RichText;
}  // namespace engine

/// The result screen: the win or the lose holder with its particles and the score line, drawn by the
/// result camera; its continue button goes back to gameplay. With `hideGameplay` the result camera
/// draws alone instead of over the gameplay camera.
class Window_Result : public Orbel::WindowsManager::WindowBase {
public:
    /// With `hideGameplay`, takes the result camera out of the gameplay camera's stack for good, then
    /// applies the editor state.
    void Start() override;
    void Show() override;
    /// Switches the cameras back and takes the continue listener off both buttons, whatever the
    /// outcome reads by now.
    void Hide() override;
    void GoToGamePlay();

    static void Describe(engine::TypeBuilder<Window_Result>& type);

private:
    bool hideGameplay = false;
    engine::Ref<engine::GameObject> _winHolder;
    engine::Ref<engine::Button> _winButton;
    engine::Ref<engine::GameObject> _loseHolder;
    engine::Ref<engine::Button> _loseButton;
    engine::Ref<engine::RichText> _scoreTextHolder;
    std::string _scoreText = "score";
    std::vector<engine::Ref<engine::ParticleSystem>> winParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> loseParticles;
};
