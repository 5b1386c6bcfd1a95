#include "game/presentation/match/MatchEffects.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

void MatchEffects::Awake() {
    SceneSingleton::Awake();
    firstFrame_ = engine::Time::frameCount() + 1;  // woken by the scene load, before its first frame
}

void MatchEffects::Start() {
    if (StageManager* stage = _GameManager::stageManager()) stage->OnLevelEndEvent.AddListener(this, &MatchEffects::OnLevelEnd);
    if (StageProgressManager* progress = _GameManager::stageProgressManager())
        progress->OnKilledEnemyEvent.AddListener(this, &MatchEffects::OnKilledEnemy);
}

void MatchEffects::Play(const MatchMoment& moment, const engine::Vector3& at) { moment.Play(effects.get(), at); }

void MatchEffects::OnLevelEnd(bool ifVictory) { Play(ifVictory ? win : loss, InView()); }

void MatchEffects::OnKilledEnemy() { Play(raftDefeated, InView()); }

engine::Vector3 MatchEffects::InView() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0, 0, 0};
    const engine::Vector3 from = camera->transform()->position();
    const engine::Vector3 along = camera->transform()->forward();
    if (along.y > -1e-3f) return from + along * 10.0f;
    return from + along * (-from.y / along.y);  // down to the water at y = 0
}

void MatchEffects::Describe(engine::TypeBuilder<MatchEffects>& type) {
    type.Base<engine::Behaviour>()
        .Field("effects", &MatchEffects::effects)
        .Field("shot", &MatchEffects::shot)
        .Field("hit", &MatchEffects::hit)
        .Field("join", &MatchEffects::join)
        .Field("raftDefeated", &MatchEffects::raftDefeated)
        .Field("win", &MatchEffects::win)
        .Field("loss", &MatchEffects::loss);
}
