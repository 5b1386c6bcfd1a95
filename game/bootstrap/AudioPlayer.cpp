#include "game/bootstrap/AudioPlayer.h"

void AudioPlayer::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClip>& audioClip) { audioSource->PlayOneShot(audioClip); }

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClip>& audioClip, float volume) {
    audioSource->PlayOneShot(audioClip, volume);
}
