#include "engine/assets/EngineTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/render/RenderSettingsData.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& r) {
    r.AbstractComponent<Behaviour>("Behaviour").Property<bool>(
        "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool v) { b.SetEnabled(v); });
    r.Record<RenderSettingsData>("RenderSettings")
        .Field("fog", &RenderSettingsData::fog)
        .Field("fogColor", &RenderSettingsData::fogColor)
        .Field("fogStartDistance", &RenderSettingsData::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsData::fogEndDistance)
        .Field("ambientLight", &RenderSettingsData::ambientLight);

    r.Record<AudioClip>("AudioClip").Field("file", &AudioClip::file).Field("length", &AudioClip::length);
    r.Component<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute);
    r.Component<AudioListener>("AudioListener").Base<Behaviour>();
}

}  // namespace engine
