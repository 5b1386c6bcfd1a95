/*
 * Registers the clip as a record and the source and listener as components, each under its own
 * class name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& r) {
    r.Record<AudioClip>("AudioClip");
    r.Component<AudioSource>("AudioSource");
    r.Component<AudioListener>("AudioListener");
}

}  // namespace engine
