/*
 * Runs the audio backend against a fake device that records requests instead of making sound.
 * Tests set up sources, step the engine, and then look at which voices the device holds and with
 * what settings. Changes to a source reach the device during a step, so each test steps before it
 * looks. The final test uses the real opening path with a device name that doesn't exist, to see
 * that sources still finish without any output.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::AudioDevice;
using engine::AudioSource;

namespace {

/// Keeps what the backend asked of it: the voices alive with their latest settings, and the listener.
class RecordingDevice : public AudioDevice {
public:
    // One voice as the device sees it. Tests set finished by hand to imitate a device reaching the
    // end of a sound.
    struct Playing {
        std::string file;
        VoiceParams params;
        bool finished = false;
    };
    std::map<Voice, Playing> voices;
    engine::Vector3 listener{0};

    Voice Start(const std::filesystem::path& file, const VoiceParams& params) override {
        // Keeps just the file name, so tests can compare with "pop.wav" whatever folder the path
        // had. Voice numbers go up and are not reused, which lets a test tell a restarted voice
        // from the old one.
        voices[next_] = {file.filename().string(), params};
        return next_++;
    }
    // at() throws for an unknown voice, so an update after release shows up as an error instead of
    // creating a new entry.
    void Update(Voice voice, const VoiceParams& params) override { voices.at(voice).params = params; }
    bool Finished(Voice voice) const override { return voices.at(voice).finished; }
    // Erasing must remove exactly one entry: releasing a voice twice, or one that was never
    // started, fails the test.
    void Release(Voice voice) override { ASSERT_EQ(voices.erase(voice), 1u); }
    void SetListener(const engine::Vector3& position, const engine::Vector3&, const engine::Vector3&) override {
        listener = position;
    }

private:
    Voice next_ = 0;
};

// Builds a clip in memory with a chosen length. The fake device never opens the file, so it need
// not exist.
std::shared_ptr<engine::AudioClip> Clip(const std::string& file, float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->file = "sounds/" + file;
    clip->length = length;
    return clip;
}

class AudioBackendTest : public ::testing::Test {
protected:
    AudioBackendTest() {
        auto recording = std::make_unique<RecordingDevice>();
        // The raw pointer is taken before ownership moves to the backend. It stays usable because
        // the engine keeps the backend, and so the device, alive.
        device = recording.get();
        eng.AddSystem(std::make_unique<engine::AudioBackend>(std::move(recording), eng.assets()));
    }

    /// A source set up before it wakes, as a scene would load it.
    AudioSource* Source(std::shared_ptr<engine::AudioClip> clip, bool loop, bool playOnAwake = false) {
        engine::GameObject* o = engine::GameObject::Create("speaker");
        // Kept inactive while the fields are filled in. Otherwise the source would wake as soon as
        // it was added, before it had a clip or its playOnAwake value.
        o->SetActive(false);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        s->playOnAwake = playOnAwake;
        o->SetActive(true);
        return s;
    }
    // Expects exactly one live voice and returns it by reference, so each call shows the latest
    // settings and also catches stray extra voices.
    const RecordingDevice::Playing& Only() const {
        EXPECT_EQ(device->voices.size(), 1u);
        return device->voices.begin()->second;
    }

    engine::Engine eng{testsupport::TestOptions()};
    RecordingDevice* device = nullptr;
};

TEST_F(AudioBackendTest, PlayOnAwakeLoopPlaysUntilStopped) {
    AudioSource* s = Source(Clip("water.wav", 2), true, true);
    // Five seconds is well past the 2-second clip, so only looping can keep it playing.
    eng.Advance(5, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Only().file, "water.wav");
    EXPECT_TRUE(Only().params.loop);
    s->Stop();
    eng.Step(0.1f);
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioBackendTest, NonLoopingSourceEndsAfterItsClip) {
    AudioSource* s = Source(Clip("pop.wav", 0.5f), false);
    s->Play();
    // 0.4 s is inside the 0.5 s clip, and 0.3 s more makes 0.7 s, past its end. The fake never
    // reports finished here, so the clip's length alone must end the source.
    eng.Advance(0.4f, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(Only().params.loop);
    eng.Advance(0.3f, 0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioBackendTest, SourceEndsWhenTheDeviceFinishesItsVoice) {
    // Length 0 gives the backend no end time to count towards, so the source plays on until the
    // device says it is done.
    AudioSource* s = Source(Clip("pop.wav", 0), false);
    s->Play();
    eng.Advance(1, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    device->voices.begin()->second.finished = true;
    eng.Step(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioBackendTest, PlayAgainRestartsAndDestroyReleases) {
    AudioSource* s = Source(Clip("water.wav", 2), true, true);
    eng.Step(0.1f);
    const AudioDevice::Voice first = device->voices.begin()->first;
    s->Play();
    eng.Step(0.1f);
    // The map is ordered by voice number, so begin() is the oldest voice. A different number here
    // means the old one was released, not just joined by a second.
    EXPECT_NE(device->voices.begin()->first, first);
    engine::Destroy(s->gameObject());
    eng.Step(0.1f);
    eng.Step(0.1f);
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioBackendTest, OneShotLeavesTheQueueAndPlaysOnceAtItsScale) {
    // The source has no clip of its own, so the one voice found can only come from the one-shot.
    AudioSource* s = Source(nullptr, false);
    s->volume = 0.5f;
    s->PlayOneShot(Clip("pop.wav", 0.3f), 0.5f);
    eng.Step(0.1f);
    EXPECT_TRUE(s->pendingOneShots().empty());
    EXPECT_EQ(Only().file, "pop.wav");
    // Source volume times one-shot scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Only().params.gain, 0.25f);
    EXPECT_FALSE(Only().params.loop);
    eng.Advance(0.4f, 0.1f);
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioBackendTest, VolumeMutePitchAndPositionReachTheDevice) {
    struct Case {
        float volume;
        bool mute;
        float gain;
    };
    AudioSource* s = Source(Clip("water.wav", 2), true, true);
    s->transform()->SetPosition({1, 2, 3});
    s->pitch = 1.5f;
    // Muting sends gain 0 without touching the volume, and the third case shows that unmuting
    // brings the sound back on the same single voice.
    for (const Case& c : {Case{0.8f, false, 0.8f}, Case{0.8f, true, 0}, Case{0.3f, false, 0.3f}}) {
        s->volume = c.volume;
        s->mute = c.mute;
        eng.Step(0.1f);
        EXPECT_FLOAT_EQ(Only().params.gain, c.gain) << "volume " << c.volume << " mute " << c.mute;
    }
    EXPECT_FLOAT_EQ(Only().params.pitch, 1.5f);
    EXPECT_EQ(Only().params.position, engine::Vector3(1, 2, 3));
}

TEST_F(AudioBackendTest, ListenerFollowsItsObject) {
    engine::GameObject* camera = engine::GameObject::Create("camera");
    camera->AddComponent<engine::AudioListener>();
    camera->transform()->SetPosition({0, 10, -5});
    eng.Step(0.1f);
    EXPECT_EQ(device->listener, engine::Vector3(0, 10, -5));
}

TEST(AudioBackendOpen, WithoutADeviceWarnsOnceAndKeepsTheBookkeeping) {
    engine::Engine eng(testsupport::TestOptions());
    // Capturing starts before the output is opened, since that is when the warning is expected.
    engine::LogCapture log;
    eng.AddSystem(engine::OpenSoundOutput(eng.assets(), "no such sound device"));
    EXPECT_TRUE(eng.GetSystem<engine::AudioBackend>()->silent());
    auto* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->clip = Clip("pop.wav", 0.2f);
    s->Play();
    s->PlayOneShot(s->clip);
    // 0.4 s outlasts the 0.2 s clip. Even when silent, the source has to end and its one-shot
    // queue has to empty, or game code waiting for a sound would hang.
    eng.Advance(0.4f, 0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->pendingOneShots().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
}

}  // namespace
