/*
 * Completes a clip once its fields are read: the name comes from the asset path and the length
 * from decoding the sound file.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/SoundFile.h"

namespace engine {

namespace {
constexpr std::string_view kClipSuffix = ".clip.json";

// "door.clip.json" has 14 characters and loses 10, leaving "door"; a name without the suffix is
// kept whole.
std::string NameOf(const std::string& assetPath) {
    std::string name = std::filesystem::path(assetPath).filename().string();
    if (name.ends_with(kClipSuffix)) name.resize(name.size() - kClipSuffix.size());
    return name;
}
}  // namespace

void AudioClip::Loaded(const AssetDatabase& assets) {
    name = NameOf(assetPath());
    if (file.empty()) throw LoadError(assetPath(), "/file", "a clip names its sound file");
    // Measured by the decoder that plays it.
    const std::optional<double> seconds = SoundFile::Seconds(assets.Resolve(file));
    if (!seconds) throw LoadError(assetPath(), "/file", "cannot decode the sound file " + file);
    length = static_cast<float>(*seconds);
}

// Only the file is a field; name and length are derived in Loaded.
void AudioClip::Describe(TypeBuilder<AudioClip>& type) { type.Field("file", &AudioClip::file); }

}  // namespace engine
