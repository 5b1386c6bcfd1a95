#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Unit;

/// Beside a gunman: reports to MatchEffects when the gunman joins a raft during the match and each time it
/// is hit (its hit points drop). It only watches; the gunman does not know it.
class GunmanEffects : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<GunmanEffects>& type);

private:
    engine::Ref<Unit> unit_;
    int32_t lastHP_ = 0;
    bool joined_ = false;  // created after the match's first frame
};
