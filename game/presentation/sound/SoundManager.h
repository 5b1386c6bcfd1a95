#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bootstrap/SceneSingleton.h"

/// The framework's sound service: plays sounds by clip name from template audio sources, copying a
/// template when its sound must overlap itself, with one pitch factor for every copy. Survives scene loads.
///
/// The manager files each copy under its clip's name when it makes it and counts how often it stands in
/// the playing list, so a play looks at the copies of its own sound only. The lists are its own: others
/// read them, and a copy keeps the clip it was made with.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    std::vector<engine::Ref<engine::AudioSource>> audioSources;  // templates, one per sound
    std::vector<engine::Ref<engine::AudioSource>> instantiatedAudioSources;  // copies, in creation order
    std::vector<engine::Ref<engine::AudioSource>> playingSoundAudioSourcesList;  // started within one clip length

    void Awake() override;

    /// Plays the sound whose clip is named `clipName`: the first copy of it that is not within one clip
    /// length of its last start is restarted with `loop` and the current pitch; when every copy is, a new
    /// copy of the template sounds as the template was set up. So a sound keeps as many copies as it ever
    /// had starts within one clip length.
    void PlaySound(const std::string& clipName, bool loop);
    float SoundSpeed() const { return soundSpeed; }
    void SetSoundSpeed(float value);
    /// Sets the pitch of every copy to the current sound speed.
    void PlaySoundWithNewSpeed();

    static void Describe(engine::TypeBuilder<SoundManager>& type);

private:
    static engine::AudioSource* Named(const std::vector<engine::Ref<engine::AudioSource>>& sources,
                                      const std::string& clipName);
    /// The copies of one sound, by their places in instantiatedAudioSources, in creation order.
    struct Sound {
        std::string clipName;
        std::vector<size_t> copies;
    };

    /// The place of the first copy of the sound that is not in the playing list, or none.
    bool FreeCopy(const std::string& clipName, size_t& place);
    Sound* SoundNamed(const std::string& clipName);
    void MakeCopy(const std::string& clipName);
    void MarkPlaying(size_t place);
    engine::Routine LeavePlayingAfterClip(engine::Ref<engine::AudioSource> copy, size_t place, float seconds);

    float soundSpeed = 1;
    std::vector<Sound> sounds_;
    std::vector<uint32_t> timesListedPlaying_;  // per copy, its entries in playingSoundAudioSourcesList
};
