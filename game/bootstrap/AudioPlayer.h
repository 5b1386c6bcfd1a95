#pragma once
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

/// Plays one-shot clips on the audio source of its own object, for any caller that wants a sound.
class AudioPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void Play(const std::shared_ptr<engine::AudioClip>& audioClip);
    void Play(const std::shared_ptr<engine::AudioClip>& audioClip, float volume);

    static void Describe(engine::TypeBuilder<AudioPlayer>& type);
};
