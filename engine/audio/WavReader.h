#pragma once
#include <filesystem>
#include <optional>
#include <span>

#include "engine/audio/SoundFile.h"

namespace engine {

/// Reads RIFF WAVE files with 8- or 16-bit PCM samples, one or two channels: what the browser build
/// decodes its sounds with, where libsndfile is not built. Chunks it does not need are skipped.
class WavReader {
public:
    /// Nothing when the file is missing, is not such a WAVE, or is cut short.
    static std::optional<SoundFile> Read(const std::filesystem::path& file);
    static std::optional<SoundFile> Parse(std::span<const uint8_t> bytes);
};

}  // namespace engine
