#pragma once
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

namespace engine {

/// A sound: a data asset naming its sound file under assets/ (read by the audio backend). A clip loaded
/// from "sounds/pop.clip.json" is named "pop"; its length is that of the decoded sound file.
class AudioClip : public DataAsset {
public:
    std::string file;
    std::string name;  // the asset's file name without ".clip.json"
    float length = 0;  // seconds of decoded sound

    /// Names the clip after its asset file and measures its sound file; throws LoadError when the sound
    /// file cannot be decoded.
    void Loaded(const AssetDatabase& assets) override;

    static void Describe(TypeBuilder<AudioClip>& type);
};

}  // namespace engine
