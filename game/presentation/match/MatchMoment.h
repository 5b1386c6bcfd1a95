#pragma once
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioClip.h"
#include "game/presentation/vfx/VFXtypes.h"

/// What a moment of the match sounds and looks like: a clip played once by the bootstrap's AudioPlayer
/// (none when not set) at `volume`, and, when `withEffect`, an effect type for the VFXController.
struct MatchMoment {
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
    bool withEffect = false;
    Orbel::Visual::VFXtypes::VFXTypes effect = Orbel::Visual::VFXtypes::VFXTypes::hair;

    static void Describe(engine::TypeBuilder<MatchMoment>& type);
};
