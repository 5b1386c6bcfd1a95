#pragma once
#include "engine/audio/AudioDevice.h"

namespace engine {

/// The device used when no sound device opens: hands out voices and plays nothing. Voices never finish
/// on their own here; the backend ends non-looping sounds by their clip length.
class SilentDevice : public AudioDevice {
public:
    Voice Start(const std::filesystem::path& file, const VoiceParams& params) override;
    void Update(Voice, const VoiceParams&) override {}
    bool Finished(Voice) const override { return false; }
    void Release(Voice) override {}
    void SetListener(const Vector3&, const Vector3&, const Vector3&) override {}

private:
    Voice next_ = 0;
};

}  // namespace engine
