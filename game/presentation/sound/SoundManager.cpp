#include "game/presentation/sound/SoundManager.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectUtility.h"

using engine::AudioSource;
using engine::Ref;

void SoundManager::Awake() {
    SceneSingleton::Awake();
    // A refused newcomer is on its way out; marking its object would leave an orphan after every load.
    if (Instance() == this) engine::DontDestroyOnLoad(gameObject());
}

AudioSource* SoundManager::Named(const std::vector<Ref<AudioSource>>& sources, const std::string& clipName) {
    for (const Ref<AudioSource>& source : sources)
        if (source && source->clip && source->clip->name == clipName) return source.get();
    return nullptr;
}

void SoundManager::PlaySound(const std::string& clipName, bool loop) {
    if (Named(playingSoundAudioSourcesList, clipName)) return MakeCopy(clipName);
    AudioSource* copy = Named(instantiatedAudioSources, clipName);
    if (!copy) return MakeCopy(clipName);
    copy->Play();
    MarkPlaying(copy);
    copy->loop = loop;
    copy->pitch = soundSpeed;
}

void SoundManager::MakeCopy(const std::string& clipName) {
    AudioSource* source = Named(audioSources, clipName);
    if (!source) return engine::Log::Warning("no audio required");
    // The copy sounds through its template's play-at-creation setting.
    AudioSource* copy = engine::Instantiate(source, transform());
    instantiatedAudioSources.emplace_back(copy);
    MarkPlaying(copy);
}

void SoundManager::MarkPlaying(AudioSource* copy) {
    playingSoundAudioSourcesList.emplace_back(copy);
    StartCoroutine("LeavePlayingAfterClip", LeavePlayingAfterClip(copy, copy->clip->length));
}

engine::Routine SoundManager::LeavePlayingAfterClip(Ref<AudioSource> copy, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    const auto it = std::find(playingSoundAudioSourcesList.begin(), playingSoundAudioSourcesList.end(), copy);
    if (it != playingSoundAudioSourcesList.end()) playingSoundAudioSourcesList.erase(it);
}

void SoundManager::SetSoundSpeed(float value) {
    soundSpeed = value;
    PlaySoundWithNewSpeed();
}

void SoundManager::PlaySoundWithNewSpeed() {
    for (const Ref<AudioSource>& copy : instantiatedAudioSources)
        if (copy) copy->pitch = soundSpeed;
}

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Base<engine::Behaviour>()
        .Field("audioSources", &SoundManager::audioSources)
        .Property("SoundSpeed", &SoundManager::SoundSpeed, &SoundManager::SetSoundSpeed);
}
