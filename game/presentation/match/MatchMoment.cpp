/*
 * Plays one configured moment: the sound first, by one of two routes, then the effect if it is
 * wanted and a controller was given.
 */
#include "game/presentation/match/MatchMoment.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/_GameManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/presentation/vfx/VFXController.h"

void MatchMoment::Play(Orbel::Visual::VFXController* effects, const engine::Vector3& at) const {
    // Sound() reads the clip's name without a check of its own, so this test has to stay before
    // it.
    if (clip) Sound();
    if (withEffect && effects) effects->SetVFX(at, effect);
}

void MatchMoment::Sound() const {
    // Returning here keeps the clip from sounding by both routes; volume counts only on the
    // second.
    if (SoundManager* sounds = SoundManager::Instance()) return sounds->PlaySound(clip->name, false);
    // One-shots: a burst of shots overlaps itself without growing anything.
    if (AudioPlayer* player = _GameManager::audioPlayer()) player->Play(clip, volume);
}

void MatchMoment::Describe(engine::TypeBuilder<MatchMoment>& type) {
    type.Field("clip", &MatchMoment::clip)
        .Field("volume", &MatchMoment::volume)
        .Field("withEffect", &MatchMoment::withEffect)
        .Field("effect", &MatchMoment::effect);
}
