/*
 * Describes the listener component, which adds no fields to its base.
 */
#include "engine/audio/AudioListener.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void AudioListener::Describe(TypeBuilder<AudioListener>& type) { type.Base<Behaviour>(); }

}  // namespace engine
