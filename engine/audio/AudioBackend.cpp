/*
 * Keeps lists of sounds in step with the scene's audio sources once per frame. EndFrame first
 * drops sounds whose source is gone, then advances the one-shots already playing, then matches
 * each source's own clip to its state and starts its queued one-shots, and last places the
 * listener. The order matters: advancing and updating a sound read its owner, which must still
 * exist.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentDevice.h"
#include "engine/core/EngineContext.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

AudioBackend::AudioBackend(std::unique_ptr<AudioDevice> device, const AssetDatabase& assets)
    : device_(std::move(device)), assets_(assets) {}

AudioBackend::~AudioBackend() {
    for (const Sounding& s : clips_) Release(s);
    for (const Sounding& s : oneShots_) Release(s);
}

bool AudioBackend::silent() const { return dynamic_cast<const SilentDevice*>(device_.get()) != nullptr; }

void AudioBackend::EndFrame() {
    // The sources registered as enabled on active objects: no walk of the scene.
    const ComponentRegistry<AudioSource>& sources = ComponentRegistry<AudioSource>::Of(EngineContext::Current().world());
    ReleaseGone(sources);
    // Unscaled, so clips run on real time whatever the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    FollowOneShots(dt);
    for (AudioSource* source : sources.items()) {
        Follow(*source, dt);
        if (source->pendingOneShots().empty()) continue;
        // Started after FollowOneShots, so a new one-shot is not charged with the time of a frame
        // it did not play in.
        for (const AudioSource::OneShot& o : source->pendingOneShots())
            oneShots_.push_back(Start(*source, *o.clip, o.volumeScale, true));
        source->ClearOneShots();
    }
    PlaceListener();
}

void AudioBackend::ReleaseGone(const ComponentRegistry<AudioSource>& sources) {
    // A dead owner is checked first: a new source may have taken the address of a destroyed one.
    const auto gone = [&](const Sounding& s) {
        if (const AudioSource* owner = s.owner.get(); owner && sources.Contains(*owner)) return false;
        Release(s);
        return true;
    };
    std::erase_if(clips_, gone);
    std::erase_if(oneShots_, gone);
}

void AudioBackend::Follow(AudioSource& source, float dt) {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Sounding& s) { return s.owner.get() == &source; });
    // A changed count means the source was played again, so the old voice is dropped and a new one
    // starts below in the same call.
    const bool restarted = it != clips_.end() && it->playCount != source.playCount();
    if (it != clips_.end() && (restarted || !source.isPlaying() || !source.clip)) {
        Release(*it);
        clips_.erase(it);
        it = clips_.end();
    }
    if (!source.isPlaying() || !source.clip) return;
    if (it == clips_.end()) {
        clips_.push_back(Start(source, *source.clip, 1, false));
        return;
    }
    // A looping source does not reach Advance, so its remaining time stands still until looping is
    // switched off.
    if (!source.loop && Advance(*it, dt, source.pitch)) {
        source.Finished();
        Release(*it);
        clips_.erase(it);
        return;
    }
    Update(*it);
}

void AudioBackend::FollowOneShots(float dt) {
    std::erase_if(oneShots_, [&](Sounding& s) {
        const bool over = Advance(s, dt, s.owner->pitch);
        if (over)
            Release(s);
        else
            Update(s);
        return over;
    });
}

AudioBackend::Sounding AudioBackend::Start(AudioSource& source, const AudioClip& clip, float volumeScale,
                                           bool oneShot) {
    Sounding s{.owner = &source,
               .volumeScale = volumeScale,
               .remaining = clip.length,
               .timed = clip.length > 0,
               .playCount = source.playCount(),
               .oneShot = oneShot};
    // A clip with a length but no file gets no voice and is still timed, so its source finishes as
    // if it had been heard.
    if (!clip.file.empty()) s.voice = device_->Start(FileOf(clip), Params(s));
    return s;
}

// The returned reference outlives later insertions, as an unordered_map does not move its elements
// when it grows.
const std::filesystem::path& AudioBackend::FileOf(const AudioClip& clip) {
    if (const auto it = files_.find(clip.file); it != files_.end()) return it->second;
    return files_.emplace(clip.file, assets_.Resolve(clip.file)).first->second;
}

bool AudioBackend::Advance(Sounding& s, float dt, float pitch) const {
    if (s.voice != AudioDevice::kNoVoice && device_->Finished(s.voice)) return true;
    // Pitch sets how fast the clip is used up: 2 seconds at pitch 2 last 1 second, and a negative
    // pitch counts by its size.
    s.remaining -= dt * std::abs(pitch);
    // Without a length, a sound that reaches no device is over at once; one that does ends with its voice.
    return s.remaining <= 0 && (s.timed || s.voice == AudioDevice::kNoVoice);
}

// Read anew from the source each time, so changes of volume, pitch and position reach sounds
// already playing, one-shots included.
AudioDevice::VoiceParams AudioBackend::Params(const Sounding& s) const {
    const AudioSource& source = *s.owner;
    return {.gain = source.mute || muted_ ? 0 : source.volume * s.volumeScale,
            .pitch = source.pitch,
            .loop = !s.oneShot && source.loop,
            .position = source.transform()->position()};
}

void AudioBackend::Update(const Sounding& s) const {
    if (s.voice != AudioDevice::kNoVoice) device_->Update(s.voice, Params(s));
}

// Leaves s.voice as it is, so the caller must drop the Sounding afterwards or the voice would be
// released twice.
void AudioBackend::Release(const Sounding& s) {
    if (s.voice != AudioDevice::kNoVoice) device_->Release(s.voice);
}

void AudioBackend::PlaceListener() {
    const AudioListener* listener = HierarchyOrder::First<AudioListener>(
        ComponentRegistry<AudioListener>::Of(EngineContext::Current().world()).items(), [](const AudioListener&) { return true; });
    // Without a listener the device keeps its last placement.
    if (!listener) return;
    const Transform& t = *listener->transform();
    device_->SetListener(t.position(), t.forward(), t.up());
}

}  // namespace engine
