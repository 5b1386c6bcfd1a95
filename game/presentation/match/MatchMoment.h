#pragma once
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/MathTypes.h"
#include "game/presentation/vfx/VFXtypes.h"

namespace Orbel::Visual {
class VFXController;
}

/// What a moment sounds and looks like: a clip (none when not set) and, when `withEffect`, an effect type
/// for a VFXController. The clip plays through the framework's SoundManager when one is registered (its
/// template of that clip's name says how loud), else once on the bootstrap's AudioPlayer at `volume`.
struct MatchMoment {
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
    bool withEffect = false;
    Orbel::Visual::VFXtypes::VFXTypes effect = Orbel::Visual::VFXtypes::VFXTypes::hair;

    /// Plays the sound, and the effect at `at` (world space) when `effects` is given.
    void Play(Orbel::Visual::VFXController* effects, const engine::Vector3& at) const;

    static void Describe(engine::TypeBuilder<MatchMoment>& type);

private:
    void Sound() const;
};
