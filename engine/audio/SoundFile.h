#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// A sound file decoded whole into interleaved 16-bit samples. On the desktop any format libsndfile
/// reads (SoundFile.cpp); in the browser, where libsndfile is not built, RIFF WAVE with PCM samples
/// (WavReader, BrowserSoundFile.cpp), the format the game ships. The build compiles one of the two.
struct SoundFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // channels * frames

    /// Nothing when the file cannot be read, is no sound this platform decodes, or has other than one or
    /// two channels.
    static std::optional<SoundFile> Decode(const std::filesystem::path& file);
    /// Seconds of sound that Decode gives for `file`, read from the file's header where the decoder can;
    /// nothing where Decode gives nothing.
    static std::optional<double> Seconds(const std::filesystem::path& file);

    double seconds() const {
        return static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

}  // namespace engine
