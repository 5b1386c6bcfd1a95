/*
 * Chooses the device behind the audio backend: OpenAL when it opens, otherwise the silent one
 * after a warning. The caller gets a backend either way, never nullptr.
 */
#include "engine/audio/SoundOutput.h"

#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/SilentDevice.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenSoundOutput(const AssetDatabase& assets, const std::string& deviceName) {
    if (auto device = OpenAlDevice::Open(deviceName)) return std::make_unique<AudioBackend>(std::move(device), assets);
    Log::Warning("audio: no sound device could be opened; the game runs silent");
    return std::make_unique<AudioBackend>(std::make_unique<SilentDevice>(), assets);
}

}  // namespace engine
