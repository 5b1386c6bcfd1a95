/*
 * Keeps the audio backend and the stored setting in step by sending each change through Set, which
 * writes both.
 */
#include "app/SoundMute.h"

#include "engine/audio/AudioBackend.h"
#include "engine/platform/SettingsStore.h"

SoundMute::SoundMute(engine::SettingsStore& settings, engine::AudioBackend& audio, bool muteNow)
    : settings_(settings), audio_(audio) {
    // A setting not stored yet counts as unmuted, and the outcome is written back at once.
    Set(muteNow || settings_.GetInt(kKey, 0) != 0);
}

void SoundMute::Toggle() { Set(!audio_.muted()); }

bool SoundMute::muted() const { return audio_.muted(); }

void SoundMute::Set(bool muted) {
    audio_.SetMuted(muted);
    settings_.SetInt(kKey, muted ? 1 : 0);
}
