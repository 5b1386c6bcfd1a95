/*
 * Turns gunman counts into a score, writes it under the raft's name and keeps the label tilted and
 * scaled for the camera. Both setters store their input and rebuild the text from all the stored
 * values, so they may come in either order. Awake must precede the counts, as it loads the scores
 * per kind but does not rebuild the text.
 */
#include "game/rafts/ScoreText.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"

void ScoreText::Awake() {
    if (engine::Camera* camera = engine::Camera::main()) cameraTransform = camera->transform();
    rectTransform = GetComponent<engine::RectTransform>();
    text = GetComponent<engine::Text>();
    const GameConfig& config = *_GameManager::GameConfig();
    scorePerPistolUnit = config.scorePerPistolUnit;
    scorePerRifleUnit = config.scorePerRifleUnit;
    scorePerMinigunUnit = config.scorePerMinigunUnit;
    scoreTextScale *= config.scoreTextScaleMult;
}

void ScoreText::UpdateUnitsNumber(int32_t pistol, int32_t rifle, int32_t minigun) {
    pistolUnits = pistol;
    rifleUnits = rifle;
    minigunUnits = minigun;
    RefreshText();
}

void ScoreText::SetPlayerName(const std::string& name) {
    playerName = name;
    RefreshText();
}

void ScoreText::RefreshText() {
    // The braces widen one factor before each multiplication: 500000 gunmen at 5000 each make
    // 2500000000, past the 32-bit limit of 2147483647. The score is set before the test for a
    // label because LateUpdate sizes by it.
    score =
        int64_t{scorePerPistolUnit} * pistolUnits + int64_t{scorePerRifleUnit} * rifleUnits + int64_t{scorePerMinigunUnit} * minigunUnits;
    if (!text) return;
    // Written in place: the label keeps its storage as the score changes.
    std::string& label = text->text;
    label.assign(playerName);
    label += "\nScore: ";
    label += std::to_string(score);
}

void ScoreText::LateUpdate() {
    if (!cameraTransform) return;
    namespace Mathf = engine::Mathf;
    engine::Transform& t = *transform();
    const engine::Vector3 v = t.position() - cameraTransform->position();
    const float pitch = engine::Quat::EulerAngles(engine::Quat::LookRotation(v)).x;
    // Only the pitch of the line from camera to label is kept, so the label tilts with the view
    // but does not turn sideways.
    t.SetRotation(engine::Quat::Euler(pitch, 0, 0));

    const float dt = engine::Time::deltaTime();
    // The ratio is clamped separately for size and height. A score of 60 gives 0.5, raised to 0.8
    // for size and 0.6 for height, a target of 6; a score of 240 gives 2, cut to 1.2 and 1.4, a
    // target of 14.
    const float ratio = static_cast<float>(score) / 120.0f;
    const float targetScale = Mathf::Clamp(ratio, 0.8f, 1.2f) * engine::Vec3::Magnitude(v) * scoreTextScale;
    const float scale = Mathf::MoveTowards(t.localScale().x, targetScale, changingScaleSpeed * dt);
    t.SetLocalScale({scale, scale, scale});
    const float targetY = Mathf::Clamp(ratio, 0.6f, 1.4f) * yPos;
    t.SetLocalPosition({0, Mathf::MoveTowards(t.localPosition().y, targetY, changingYPosSpeed * dt), 0});
}

void ScoreText::Describe(engine::TypeBuilder<ScoreText>& type) {
    type.Base<engine::Behaviour>().Field("scoreTextScale", &ScoreText::scoreTextScale).Check(BootstrapChecks::RequireBootstrapInScene);
}
