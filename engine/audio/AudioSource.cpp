/*
 * Keeps what a sound emitter was asked to play as plain state: a playing flag, running counts and
 * a queue of one-shots, which a backend reads and clears.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

namespace {
constexpr size_t kMaxQueuedOneShots = 32;
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    playing_ = clip != nullptr;
    if (playing_) ++playCount_;
}
void AudioSource::Stop() { playing_ = false; }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    ++oneShotCount_;
    // With 32 entries waiting the oldest is dropped, so after 33 calls the newest 32 remain, while
    // oneShotCount_ says 33.
    if (oneShots_.size() >= kMaxQueuedOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back({oneShot, volumeScale});
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute);
}

}  // namespace engine
