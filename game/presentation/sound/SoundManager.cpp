/*
 * Plays sounds by clip name, restarting a free copy of a template source or making another when
 * none is free. Copies are known by their place in instantiatedAudioSources, which
 * timesListedPlaying_ matches index for index and sounds_ refers to. Each start lists the copy as
 * playing, and a routine takes it off after one clip length, which makes it free again. For this
 * to hold, copies are only appended, never removed or reordered.
 */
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

// A source without a clip matches no name.
bool Sounds(const AudioSource& source, const std::string& clipName) { return source.clip && source.clip->name == clipName; }
}  // namespace

AudioSource* SoundManager::Named(const std::vector<Ref<AudioSource>>& sources, const std::string& clipName) {
    for (const Ref<AudioSource>& source : sources)
        if (source && Sounds(*source, clipName)) return source.get();
    return nullptr;
}

// The pointer goes into sounds_, so adding a sound there may invalidate it.
SoundManager::Sound* SoundManager::SoundNamed(const std::string& clipName) {
    for (Sound& sound : sounds_)
        if (sound.clipName == clipName) return &sound;
    return nullptr;
}

bool SoundManager::FreeCopy(const std::string& clipName, size_t& place) {
    const Sound* sound = SoundNamed(clipName);
    if (!sound) return false;
    for (const size_t copy : sound->copies) {
        // A destroyed copy keeps its place, so the indices of later copies stay valid; it is just
        // passed over.
        if (timesListedPlaying_[copy] != 0 || !instantiatedAudioSources[copy]) continue;
        place = copy;
        return true;
    }
    return false;
}

void SoundManager::PlaySound(const std::string& clipName, bool loop) {
    // A free copy is restarted even while other copies of the sound play: otherwise a sound started
    // more often than once per clip length would add a copy at every start, for as long as that lasts.
    size_t place = 0;
    if (!FreeCopy(clipName, place)) return MakeCopy(clipName);
    AudioSource& copy = *instantiatedAudioSources[place];
    copy.Play();
    MarkPlaying(place);
    copy.loop = loop;
    copy.pitch = soundSpeed;
}

// The requested loop flag and the current pitch are not applied to a new copy.
void SoundManager::MakeCopy(const std::string& clipName) {
    AudioSource* source = Named(audioSources, clipName);
    if (!source) return engine::Log::Warning("no audio required");
    // The copy sounds through its template's play-at-creation setting.
    AudioSource* copy = engine::Instantiate(source, transform());
    // Taken before the append, so it is the index the new copy gets: with 3 copies present, place
    // 3.
    const size_t place = instantiatedAudioSources.size();
    instantiatedAudioSources.emplace_back(copy);
    timesListedPlaying_.push_back(0);
    Sound* sound = SoundNamed(clipName);
    if (!sound) sound = &sounds_.emplace_back(Sound{clipName, {}});
    sound->copies.push_back(place);
    MarkPlaying(place);
}

// The list entry, its count and the routine that undoes both belong together; a count left above
// zero would keep the copy from being reused.
void SoundManager::MarkPlaying(size_t place) {
    const Ref<AudioSource>& copy = instantiatedAudioSources[place];
    playingSoundAudioSourcesList.push_back(copy);
    ++timesListedPlaying_[place];
    // The wait is the clip's own length, not adjusted for pitch: a 2 second clip is listed for 2
    // seconds.
    StartCoroutine(kLeavePlaying, LeavePlayingAfterClip(copy, place, copy->clip->length));
}

engine::Routine SoundManager::LeavePlayingAfterClip(Ref<AudioSource> copy, size_t place, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    const auto it = std::find(playingSoundAudioSourcesList.begin(), playingSoundAudioSourcesList.end(), copy);
    if (it != playingSoundAudioSourcesList.end()) {
        playingSoundAudioSourcesList.erase(it);
        // The count drops only if an entry was really removed and the copy still exists; FreeCopy
        // skips destroyed copies whatever their count.
        if (copy) --timesListedPlaying_[place];
    }
}

void SoundManager::SetSoundSpeed(float value) {
    // Stored as well as applied, because PlaySound sets this pitch on every copy it restarts.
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
