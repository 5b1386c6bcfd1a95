/*
 * Turns a gunman's arrival during the match and each drop in its hit points into calls to
 * MatchEffects::Play. The unit's hook only queues this component with the hub, whose LateUpdate
 * calls back LookAtHitPoints, so falling from 10 to 7 to 4 within one frame plays a single hit.
 */
#include "game/presentation/match/GunmanEffects.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/Unit.h"
#include "game/presentation/match/MatchEffects.h"

void GunmanEffects::Awake() {
    // The rafts' own gunmen are built in the match's first frame; a later one came aboard.
    const MatchEffects* hub = MatchEffects::Instance();
    joined_ = hub && engine::Time::frameCount() > hub->firstFrame();
}

void GunmanEffects::Start() {
    unit_ = GetComponent<Unit>();
    if (unit_) {
        lastHP_ = unit_->HP;
        unit_->onHitPointsTaken = [this] {
            if (MatchEffects* hub = MatchEffects::Instance()) hub->LookLateAt(*this);
        };
    }
    MatchEffects* hub = MatchEffects::Instance();
    if (hub && joined_) hub->Play(hub->join, transform()->position());  // placed on its plate by now
}

void GunmanEffects::OnDestroy() {
    // The hook captures this component, so it must not outlive it on a unit that still stands.
    if (unit_) unit_->onHitPointsTaken = nullptr;
}

bool GunmanEffects::LookAtHitPoints() {
    if (!isActiveAndEnabled()) return false;
    if (!unit_ || unit_->HP >= lastHP_) return true;
    lastHP_ = unit_->HP;
    if (MatchEffects* hub = MatchEffects::Instance()) hub->Play(hub->hit, transform()->position());
    return true;
}

void GunmanEffects::Describe(engine::TypeBuilder<GunmanEffects>& type) { type.Base<engine::Behaviour>(); }
