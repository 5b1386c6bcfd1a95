#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "game/bootstrap/SceneSingleton.h"
#include "game/presentation/match/MatchMoment.h"
#include "game/presentation/vfx/VFXController.h"

class GunmanEffects;

/// The sounds and effects of the match, set in the scene: it listens to the match's end and to defeated
/// rafts itself, and plays what the gunmen's and bullets' listeners report. The match never calls it.
class MatchEffects : public SceneSingleton<MatchEffects> {
public:
    engine::Ref<Orbel::Visual::VFXController> effects;
    MatchMoment shot;
    MatchMoment hit;
    MatchMoment join;
    MatchMoment raftDefeated;
    MatchMoment win;
    MatchMoment loss;

    void Awake() override;
    void Start() override;
    /// The gunmen's hits of the frame, in creation order of their GunmanEffects (the order in which
    /// they would look every frame).
    void LateUpdate() override;
    /// Plays the moment's sound and its effect at `at` (world space).
    void Play(const MatchMoment& moment, const engine::Vector3& at);
    /// The match's first frame (the scene's first), in which the rafts build their gunmen.
    int64_t firstFrame() const { return firstFrame_; }
    /// `gunman` looks at its hit points late in this frame (or, while switched off, once it runs again).
    void LookLateAt(GunmanEffects& gunman);

    void OnLevelEnd(bool ifVictory);
    void OnKilledEnemy();

    static void Describe(engine::TypeBuilder<MatchEffects>& type);

private:
    /// Where the main camera looks at the water: the middle of the action.
    static engine::Vector3 InView();

    int64_t firstFrame_ = 0;
    std::vector<engine::Ref<GunmanEffects>> toLookAt_;  // each at most once
    std::vector<engine::Ref<GunmanEffects>> looking_;   // this frame's, sorted (kept for its room)
};
