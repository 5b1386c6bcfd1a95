#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// A sound emitter on an object. Its state is plain data; an audio backend, when present, plays it.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Awake() override;
    void Play();
    void Stop();
    /// Plays `oneShot` once on top of whatever this source plays, at `volumeScale` of its volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const { return playing_; }
    /// Counts Play calls, so a backend can tell a restart from a source that keeps playing.
    uint64_t playCount() const { return playCount_; }
    /// Called by a backend when a non-looping source reaches the end of its clip.
    void Finished() { playing_ = false; }

    /// What was asked of the source, for the backend and for tests.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
    };
    const std::vector<OneShot>& pendingOneShots() const { return oneShots_; }
    /// A backend has started them all (the queue keeps its room).
    void ClearOneShots() { oneShots_.clear(); }
    int64_t oneShotCount() const { return oneShotCount_; }

    static void Describe(TypeBuilder<AudioSource>& type);

private:
    bool playing_ = false;
    uint64_t playCount_ = 0;
    std::vector<OneShot> oneShots_;  // not yet handed to a backend; capped so a silent run does not grow
    int64_t oneShotCount_ = 0;

protected:
    void Enlist() override { EnlistAs<AudioSource>(); }
    void Delist() override { DelistAs<AudioSource>(); }
};

}  // namespace engine
