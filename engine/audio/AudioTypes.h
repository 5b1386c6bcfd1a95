#pragma once

namespace engine {

class TypeRegistry;

/// Registers the audio types files can name: clips, sources and the listener.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
