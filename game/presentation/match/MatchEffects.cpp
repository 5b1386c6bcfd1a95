/*
 * Gathers what happens in the match and plays the matching moment at a place in the world. Join
 * and shot reports play at once through Play, while hits wait in toLookAt_ until LateUpdate lets
 * each queued gunman compare its hit points. The end of the level and defeated enemies arrive
 * through listeners added in Start and play where the camera looks.
 */
#include "game/presentation/match/MatchEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/presentation/match/GunmanEffects.h"

void MatchEffects::Awake() {
    SceneSingleton::Awake();
    firstFrame_ = engine::Time::frameCount() + 1;  // woken by the scene load, before its first frame
}

void MatchEffects::Start() {
    if (StageManager* stage = _GameManager::stageManager()) stage->OnLevelEndEvent.AddListener(this, &MatchEffects::OnLevelEnd);
    if (StageProgressManager* progress = _GameManager::stageProgressManager())
        progress->OnKilledEnemyEvent.AddListener(this, &MatchEffects::OnKilledEnemy);
}

void MatchEffects::LookLateAt(GunmanEffects& gunman) {
    if (std::find(toLookAt_.begin(), toLookAt_.end(), &gunman) == toLookAt_.end()) toLookAt_.emplace_back(&gunman);
}

void MatchEffects::LateUpdate() {
    if (toLookAt_.empty()) return;
    // Emptied by the swap, toLookAt_ can take gunmen queued again in the loop below without
    // disturbing the list being walked.
    looking_.swap(toLookAt_);
    // Destroyed gunmen must go before the sort, which dereferences both sides.
    std::erase_if(looking_, [](const engine::Ref<GunmanEffects>& gunman) { return !gunman; });
    // Components are numbered as they are made, so instance ids give the order of creation.
    std::sort(looking_.begin(), looking_.end(), [](const engine::Ref<GunmanEffects>& a, const engine::Ref<GunmanEffects>& b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    for (const engine::Ref<GunmanEffects>& gunman : looking_)
        if (!gunman->LookAtHitPoints()) LookLateAt(*gunman);
    looking_.clear();
}

void MatchEffects::Play(const MatchMoment& moment, const engine::Vector3& at) { moment.Play(effects.get(), at); }

void MatchEffects::OnLevelEnd(bool ifVictory) { Play(ifVictory ? win : loss, InView()); }

void MatchEffects::OnKilledEnemy() { Play(raftDefeated, InView()); }

engine::Vector3 MatchEffects::InView() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0, 0, 0};
    const engine::Vector3 from = camera->transform()->position();
    const engine::Vector3 along = camera->transform()->forward();
    // A level or upward view never meets the water ahead and would divide by almost zero, so a
    // point 10 units along it serves.
    if (along.y > -1e-3f) return from + along * 10.0f;
    // From a height of 12 with along.y at -0.6, the factor is 20 units.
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
