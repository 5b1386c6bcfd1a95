/*
 * Presents the outcome of a level: it switches cameras, reveals one of two holders, plays the
 * matching particles and writes the score line. Outcome and place are read from the game flow
 * while Show runs, so the flow must have settled both before the window appears. The continue
 * button leads back into the flow, and Hide reverses the camera switch.
 */
#include "game/ui/windows/Window_Result.h"

#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/cameras/CameraManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/RequiredInstance.h"
#include "game/ui/windows/ListenOnce.h"

using Orbel::CameraSystem::CameraManager;

namespace {
CameraManager& Cameras() { return RequiredInstance<CameraManager>("CameraManager"); }
GameManager& Flow() { return RequiredInstance<GameManager>("GameManager"); }
}  // namespace

void Window_Result::Start() {
    if (hideGameplay) {
        // Has to come before the base Start, which may call Show at once and switch the gameplay
        // camera off; by then the result camera must be a base camera that does not depend on the
        // other's stack.
        Cameras().GameplayCameraData().cameraStack.clear();
        Cameras().ResultCameraData().renderType = engine::CameraRenderData::RenderType::Base;
    }
    WindowBase::Start();
}

void Window_Result::Show() {
    Cameras().ResultCamera().SetEnabled(true);
    if (hideGameplay) Cameras().GameplayCamera().SetEnabled(false);
    WindowBase::Show();
    const bool won = Flow().Won();
    _winHolder->SetActive(won);
    _loseHolder->SetActive(!won);
    // Only the button in the visible holder gets the listener. Hide takes it off both, so it need
    // not know which one was chosen.
    ListenOnce((won ? _winButton : _loseButton)->onClick, this, &Window_Result::GoToGamePlay);
    // The lists may hold empty entries, which are skipped.
    for (const engine::Ref<engine::ParticleSystem>& particles : won ? winParticles : loseParticles)
        if (particles) particles->Play(true);
    // With the label "score" and place 3 the line reads "score 3"; the space is added here, so the
    // label needs none at its end.
    _scoreTextHolder->text = _scoreText + " " + std::to_string(Flow().Place());
}

void Window_Result::Hide() {
    Cameras().ResultCamera().SetEnabled(false);
    if (hideGameplay) Cameras().GameplayCamera().SetEnabled(true);
    WindowBase::Hide();
    _winButton->onClick.RemoveListener(this, &Window_Result::GoToGamePlay);
    _loseButton->onClick.RemoveListener(this, &Window_Result::GoToGamePlay);
}

void Window_Result::GoToGamePlay() { Flow().GoToGamePlay(); }

void Window_Result::Describe(engine::TypeBuilder<Window_Result>& type) {
    type.Base<WindowBase>()
        .Field("hideGameplay", &Window_Result::hideGameplay)
        .Field("_winHolder", &Window_Result::_winHolder)
        .Field("_winButton", &Window_Result::_winButton)
        .Field("_loseHolder", &Window_Result::_loseHolder)
        .Field("_loseButton", &Window_Result::_loseButton)
        .Field("_scoreTextHolder", &Window_Result::_scoreTextHolder)
        .Field("_scoreText", &Window_Result::_scoreText)
        .Field("winParticles", &Window_Result::winParticles)
        .Field("loseParticles", &Window_Result::loseParticles);
}
