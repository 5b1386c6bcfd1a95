#include "engine/audio/AudioClip.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("file", &AudioClip::file).Field("length", &AudioClip::length);
}

}  // namespace engine
