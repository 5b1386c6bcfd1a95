#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetDatabase;
class AudioClip;
class AudioSource;

/// Plays the scene's AudioSources on an AudioDevice (OpenSoundOutput gives it the sound card's). Each frame it follows every registered
/// source: starts and stops its voice as isPlaying says, ends non-looping sources at the end of their clip,
/// applies volume, pitch, mute and position, plays queued one-shots, and places the listener. Steady play
/// allocates nothing: its lists keep their room and sound files are resolved once.
class AudioBackend : public EngineSystem {
public:
    AudioBackend(std::unique_ptr<AudioDevice> device, const AssetDatabase& assets);
    ~AudioBackend() override;

    void EndFrame() override;
    /// True when playing on the silent device.
    bool silent() const;
    /// How many sounds (sources' clips and one-shots) are on the device after the last frame.
    size_t soundingCount() const { return clips_.size() + oneShots_.size(); }
    /// Silences every sound (each keeps playing, unheard) or lets them be heard again.
    void SetMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

private:
    /// A sound on the device, owned by a source: its own clip or one of its one-shots.
    struct Sounding {
        Ref<AudioSource> owner;
        AudioDevice::Voice voice = AudioDevice::kNoVoice;
        float volumeScale = 1;
        float remaining = 0;  // seconds of the clip left to play, as its length says; unknown when 0 at start
        bool timed = false;   // the clip's length is known
        uint64_t playCount = 0;
        bool oneShot = false;
    };

    void ReleaseGone(const ComponentRegistry<AudioSource>& sources);
    void Follow(AudioSource& source, float dt);
    void FollowOneShots(float dt);
    Sounding Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    /// Advances a non-looping sound by `dt`; true when it has played to its end.
    bool Advance(Sounding& s, float dt, float pitch) const;
    AudioDevice::VoiceParams Params(const Sounding& s) const;
    void Update(const Sounding& s) const;
    void Release(const Sounding& s);
    void PlaceListener();

    std::unique_ptr<AudioDevice> device_;
    const AssetDatabase& assets_;
    /// Where `clip`'s sound file lies, resolved once per file.
    const std::filesystem::path& FileOf(const AudioClip& clip);

    std::vector<Sounding> clips_;  // the sources' own clips, one per source
    std::vector<Sounding> oneShots_;
    std::unordered_map<std::string, std::filesystem::path> files_;  // by the clip's asset path
    bool muted_ = false;
};

}  // namespace engine
