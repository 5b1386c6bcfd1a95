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

namespace {
const std::string kLeavePlaying = "LeavePlayingAfterClip";

bool Sounds(const AudioSource& source, const std::string& clipName) { return source.clip && source.clip->name == clipName; }
}  // namespace

AudioSource* SoundManager::Named(const std::vector<Ref<AudioSource>>& sources, const std::string& clipName) {
    for (const Ref<AudioSource>& source : sources)
        if (source && Sounds(*source, clipName)) return source.get();
    return nullptr;
}

AudioSource* SoundManager::FreeCopy(const std::string& clipName) const {
    for (const Ref<AudioSource>& copy : instantiatedAudioSources)
        if (copy && Sounds(*copy, clipName) && !IsPlaying(*copy)) return copy.get();
    return nullptr;
}

bool SoundManager::IsPlaying(const AudioSource& copy) const {
    return std::any_of(playingSoundAudioSourcesList.begin(), playingSoundAudioSourcesList.end(),
                       [&](const Ref<AudioSource>& playing) { return playing.get() == &copy; });
}

void SoundManager::PlaySound(const std::string& clipName, bool loop) {
    // A free copy is restarted even while other copies of the sound play: otherwise a sound started
    // more often than once per clip length would add a copy at every start, for as long as that lasts.
    AudioSource* copy = FreeCopy(clipName);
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
    StartCoroutine(kLeavePlaying, LeavePlayingAfterClip(copy, copy->clip->length));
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
