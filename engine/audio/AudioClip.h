#pragma once
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

namespace engine {

/// A sound: a data asset naming its sound file under assets/ (read by the audio backend).
class AudioClip : public DataAsset {
public:
    std::string file;
    float length = 0;  // seconds, as known to the content

    static void Describe(TypeBuilder<AudioClip>& type);
};

}  // namespace engine
