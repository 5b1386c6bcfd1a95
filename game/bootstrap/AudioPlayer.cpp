/*
 * Forwards clips to an AudioSource as one-shots, with or without a volume.
 */
#include "game/bootstrap/AudioPlayer.h"

#include "engine/assets/TypeBuilder.h"

// Replaces whatever the described field held with the object's own source; Play uses the pointer
// unchecked, so Awake must have run first.
void AudioPlayer::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClip>& audioClip) { audioSource->PlayOneShot(audioClip); }

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClip>& audioClip, float volume) {
    audioSource->PlayOneShot(audioClip, volume);
}

void AudioPlayer::Describe(engine::TypeBuilder<AudioPlayer>& type) {
    type.Base<engine::Behaviour>().Field("audioSource", &AudioPlayer::audioSource);
}
