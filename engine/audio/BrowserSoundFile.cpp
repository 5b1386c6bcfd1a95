#include "engine/audio/SoundFile.h"
#include "engine/audio/WavReader.h"

namespace engine {

std::optional<SoundFile> SoundFile::Decode(const std::filesystem::path& file) { return WavReader::Read(file); }

// The game's sounds are small and lie in the page's memory: decoding one whole is as quick as its header.
std::optional<double> SoundFile::Seconds(const std::filesystem::path& file) {
    const std::optional<SoundFile> sound = WavReader::Read(file);
    if (!sound) return std::nullopt;
    return sound->seconds();
}

}  // namespace engine
