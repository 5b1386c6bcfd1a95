#pragma once
#include <filesystem>

#include "engine/math/MathTypes.h"

namespace engine {

/// What the audio backend drives: voices playing sound files, and one listener. Positions are in world
/// space (left-handed, +Z forward); a device converts them to its own convention.
class AudioDevice {
public:
    using Voice = int;
    static constexpr Voice kNoVoice = -1;

    struct VoiceParams {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        Vector3 position{0};
    };

    virtual ~AudioDevice() = default;
    /// Starts `file` with `params`; kNoVoice when the file cannot be played.
    virtual Voice Start(const std::filesystem::path& file, const VoiceParams& params) = 0;
    virtual void Update(Voice voice, const VoiceParams& params) = 0;
    /// True once a non-looping voice has played to its end.
    virtual bool Finished(Voice voice) const = 0;
    /// Stops the voice and frees it.
    virtual void Release(Voice voice) = 0;
    virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) = 0;
};

}  // namespace engine
