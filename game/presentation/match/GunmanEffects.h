#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Unit;

/// Beside a gunman: reports to MatchEffects when the gunman joins a raft during the match and each time it
/// is hit (its hit points drop below what they were when it last looked, late in a frame in which it runs).
/// It does not look every frame: the gunman's hook tells it when hit points were taken, and MatchEffects
/// has it look late in that frame, in creation order among the gunmen hit.
class GunmanEffects : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Plays the hit when the hit points dropped; false (nothing done) while it is switched off, so that
    /// it looks again once it runs.
    bool LookAtHitPoints();

    static void Describe(engine::TypeBuilder<GunmanEffects>& type);

private:
    engine::Ref<Unit> unit_;
    int32_t lastHP_ = 0;
    bool joined_ = false;  // created after the match's first frame
};
