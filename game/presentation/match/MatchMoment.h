#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "game/presentation/vfx/VFXtypes.h"

/// What a moment of the match sounds and looks like: a clip name for the SoundManager (none when
/// empty) and, when `withEffect`, an effect type for the VFXController.
struct MatchMoment {
    std::string sound;
    bool withEffect = false;
    Orbel::Visual::VFXtypes::VFXTypes effect = Orbel::Visual::VFXtypes::VFXTypes::hair;

    static void Describe(engine::TypeBuilder<MatchMoment>& type);
};
