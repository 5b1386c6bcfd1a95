/*
 * Plays the hub's shot moment once for each bullet, where it stands when Start runs.
 */
#include "game/presentation/match/ShotEffects.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "game/presentation/match/MatchEffects.h"

void ShotEffects::Start() {
    if (MatchEffects* hub = MatchEffects::Instance()) hub->Play(hub->shot, transform()->position());
}

void ShotEffects::Describe(engine::TypeBuilder<ShotEffects>& type) { type.Base<engine::Behaviour>(); }
