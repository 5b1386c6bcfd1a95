#include "engine/audio/SilentDevice.h"

namespace engine {

// Voices are numbered 0, 1, 2 and so on, whatever the arguments.
AudioDevice::Voice SilentDevice::Start(const std::filesystem::path&, const VoiceParams&) { return next_++; }

}  // namespace engine
