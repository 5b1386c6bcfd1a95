#pragma once
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// Sound through OpenAL Soft: one device and context, one AL source per voice, and one AL buffer per
/// sound file, decoded (SoundFile) on first use and kept for the life of the device. A released
/// voice's source stays bound to its buffer and waits for the next start of the same file, so a sound
/// played again and again allocates nothing, here or inside OpenAL.
class OpenAlDevice : public AudioDevice {
public:
    /// Opens the named device (the system default when empty); nullptr when none opens.
    static std::unique_ptr<OpenAlDevice> Open(const std::string& deviceName = {});
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    Voice Start(const std::filesystem::path& file, const VoiceParams& params) override;
    void Update(Voice voice, const VoiceParams& params) override;
    bool Finished(Voice voice) const override;
    void Release(Voice voice) override;
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) override;

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context);
    /// The buffer for `file`, 0 when it cannot be decoded (warned about once per file).
    unsigned Buffer(const std::filesystem::path& file);
    /// A released source bound to `buffer`, or a new one; 0 when OpenAL has no more.
    unsigned Source(unsigned buffer);

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<std::string, unsigned> buffers_;  // by the file's path
    std::unordered_map<unsigned, std::vector<unsigned>> idle_;  // released sources, by their buffer
};

}  // namespace engine
