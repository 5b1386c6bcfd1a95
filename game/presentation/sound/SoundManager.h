#pragma once
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bootstrap/SceneSingleton.h"

/// The framework's sound service: plays sounds by clip name from template audio sources, copying a
/// template when its sound must overlap itself, with one pitch factor for every copy. Survives scene loads.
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
    engine::AudioSource* FreeCopy(const std::string& clipName) const;
    bool IsPlaying(const engine::AudioSource& copy) const;
    void MakeCopy(const std::string& clipName);
    void MarkPlaying(engine::AudioSource* copy);
    engine::Routine LeavePlayingAfterClip(engine::Ref<engine::AudioSource> copy, float seconds);

    float soundSpeed = 1;
};
