#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TypeBuilder.h"

namespace engine {

namespace {
constexpr std::string_view kClipSuffix = ".clip.json";

std::string NameOf(const std::string& assetPath) {
    std::string name = std::filesystem::path(assetPath).filename().string();
    if (name.ends_with(kClipSuffix)) name.resize(name.size() - kClipSuffix.size());
    return name;
}

/// Seconds of sound in `file`, read from its header by the same decoder that plays it; negative when the
/// file cannot be decoded.
double DecodedSeconds(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) return -1;
    sf_close(sf);
    if (info.samplerate <= 0 || info.frames <= 0) return -1;
    return static_cast<double>(info.frames) / info.samplerate;
}
}  // namespace

void AudioClip::Loaded(const AssetDatabase& assets) {
    name = NameOf(assetPath());
    if (file.empty()) throw LoadError(assetPath(), "/file", "a clip names its sound file");
    const double seconds = DecodedSeconds(assets.Resolve(file));
    if (seconds < 0) throw LoadError(assetPath(), "/file", "cannot decode the sound file " + file);
    length = static_cast<float>(seconds);
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) { type.Field("file", &AudioClip::file); }

}  // namespace engine
