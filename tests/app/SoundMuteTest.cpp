/*
 * Follows the mute setting across three engine runs that share one data directory, reading the
 * result as the gain that reaches the audio device. The first run plays unmuted, the second is
 * muted by the constructor's flag, and the third starts muted from the stored setting alone. The
 * third run then checks which key events ask for a toggle and uses one to bring the sound back.
 */
#include <gtest/gtest.h>

#include "app/SoundMute.h"
#include "app/WindowInput.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentDevice.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

/// The gain the device was last given for the only voice.
class GainDevice : public engine::SilentDevice {
public:
    // Starts at -1, which neither a muted voice (0) nor the test's audible one (0.5) gives, so a
    // device that was never called cannot pass.
    float gain = -1;
    Voice Start(const std::filesystem::path& file, const VoiceParams& params) override {
        gain = params.gain;
        return SilentDevice::Start(file, params);
    }
    void Update(Voice voice, const VoiceParams& params) override {
        gain = params.gain;
        SilentDevice::Update(voice, params);
    }
};

struct AudioRun {
    // The engine takes its options at construction, so the lambda builds them with the data
    // directory inside the initializer list.
    explicit AudioRun(const std::string& dataDir) : eng([&] {
        engine::EngineOptions options = testsupport::TestOptions();
        options.dataDir = dataDir;
        return options;
    }()) {
        auto recording = std::make_unique<GainDevice>();
        // The pointer is taken before ownership moves to the backend. It is usable only as long as
        // the engine keeps that backend.
        device = recording.get();
        eng.AddSystem(std::make_unique<engine::AudioBackend>(std::move(recording), eng.assets()));
        auto clip = std::make_shared<engine::AudioClip>();
        clip->file = "sounds/water.wav";
        clip->length = 10;
        auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->volume = 0.5f;
        // Looping keeps the one voice playing, so gain changes still have something to act on.
        source->loop = true;
        source->Play();
    }
    engine::AudioBackend& audio() { return *eng.GetSystem<engine::AudioBackend>(); }
    engine::Engine eng;
    GainDevice* device = nullptr;
};

TEST(SoundMute, MuteIsStoredForLaterRunsAndTheMKeyTogglesIt) {
    testsupport::TempDir data;
    {
        // The block destroys this run's engine before the next run opens the same data directory.
        AudioRun run(data.path());
        SoundMute mute(run.eng.Settings(), run.audio(), false);
        run.eng.Step(0.1f);
        EXPECT_FALSE(mute.muted());
        EXPECT_FLOAT_EQ(run.device->gain, 0.5f);
    }
    {
        AudioRun run(data.path());
        SoundMute mute(run.eng.Settings(), run.audio(), true);  // --mute
        run.eng.Step(0.1f);
        EXPECT_EQ(run.device->gain, 0);
    }
    AudioRun run(data.path());
    // The flag is false again, so the muted state checked below can only come from what the second
    // run stored.
    SoundMute mute(run.eng.Settings(), run.audio(), false);  // muted as stored
    run.eng.Step(0.1f);
    EXPECT_TRUE(mute.muted());
    EXPECT_EQ(run.device->gain, 0);

    WindowInput input(run.eng, false);
    // The second field of the key marks an auto-repeat: a fresh M asks for a toggle, a repeated M
    // does not. The two false rows also show that taking the first request cleared it.
    const struct {
        engine::KeyInput key;
        bool toggles;
    } presses[] = {{{engine::KeyCode::M, false}, true}, {{engine::KeyCode::M, true}, false}, {{engine::KeyCode::F12, false}, false}};
    for (const auto& press : presses) {
        input.Handle(press.key);
        EXPECT_EQ(input.TakeMuteToggle(), press.toggles);
    }
    input.Handle(engine::KeyInput{engine::KeyCode::M, false});
    if (input.TakeMuteToggle()) mute.Toggle();
    run.eng.Step(0.1f);
    // Unmuting brings back the source's own volume of 0.5, and the stored value goes to 0 so that
    // a later run starts audible.
    EXPECT_FLOAT_EQ(run.device->gain, 0.5f);
    EXPECT_EQ(run.eng.Settings().GetInt(SoundMute::kKey), 0);
}

}  // namespace
