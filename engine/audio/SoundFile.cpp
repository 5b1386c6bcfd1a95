/*
 * Decodes sound files through libsndfile. Decode and Seconds put the opened file's header through
 * the same Playable test, but Seconds reads no samples.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

namespace engine {

namespace {
bool Playable(const SF_INFO& info) {
    return info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 && info.frames > 0;
}
}  // namespace

std::optional<SoundFile> SoundFile::Decode(const std::filesystem::path& file) {
    // libsndfile expects the info zeroed before a file is opened for reading.
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) return std::nullopt;
    if (!Playable(info)) {
        sf_close(sf);
        return std::nullopt;
    }
    SoundFile sound{.channels = info.channels, .sampleRate = info.samplerate, .samples = {}};
    sound.samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_short(sf, sound.samples.data(), info.frames);
    sf_close(sf);
    if (read <= 0) return std::nullopt;
    // Fewer frames may arrive than the header gives; the unread tail is cut off. If 900 stereo
    // frames were read, 1800 samples stay.
    sound.samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    return sound;
}

std::optional<double> SoundFile::Seconds(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) return std::nullopt;
    sf_close(sf);
    if (!Playable(info)) return std::nullopt;
    return static_cast<double>(info.frames) / info.samplerate;
}

}  // namespace engine
