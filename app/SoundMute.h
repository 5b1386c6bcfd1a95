#pragma once

namespace engine {
class AudioBackend;
class SettingsStore;
}  // namespace engine

/// Muting as a stored setting ("muted" in the settings store): applied to the audio backend at the start
/// of a run and kept in the store each time it changes.
class SoundMute {
public:
    static constexpr const char* kKey = "muted";

    /// Applies the stored setting, after storing "muted" first when `muteNow`.
    SoundMute(engine::SettingsStore& settings, engine::AudioBackend& audio, bool muteNow);
    void Toggle();
    bool muted() const;

private:
    void Set(bool muted);

    engine::SettingsStore& settings_;
    engine::AudioBackend& audio_;
};
