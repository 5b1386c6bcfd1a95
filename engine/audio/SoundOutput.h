#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AssetDatabase;

/// What the player hears: the audio backend on an OpenAL device (the named one, else the default); when
/// no device opens, one warning and a silent device with the same bookkeeping.
std::unique_ptr<AudioBackend> OpenSoundOutput(const AssetDatabase& assets, const std::string& deviceName = {});

}  // namespace engine
