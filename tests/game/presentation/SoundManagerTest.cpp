#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/sound/SoundManager.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"

using engine::AudioSource;

namespace {

// OpenAL Soft's null driver: a real device and mixer without a sound card (read once, before first use).
const bool kNullDriver = setenv("ALSOFT_DRIVERS", "null", 0) == 0;
using testsupport::kFrame;

/// A manager with one template per shipped clip named here; each template starts at creation, at pitch 0.8.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        auto backend = engine::OpenSoundOutput(eng.assets());
        audio = backend.get();
        eng.AddSystem(std::move(backend));
        engine::GameObject* templates = engine::GameObject::Create("templates");
        templates->SetActive(false);
        manager = engine::GameObject::Create("sounds")->AddComponent<SoundManager>();
        for (const char* name : {"shot", "win"}) {
            engine::GameObject* o = engine::GameObject::Create(name);
            o->transform()->SetParent(templates->transform());
            auto* source = o->AddComponent<AudioSource>();
            source->clip = eng.assets().Load<engine::AudioClip>(std::string("sounds/") + name + ".clip.json");
            source->playOnAwake = true;
            source->pitch = 0.8f;
            manager->audioSources.emplace_back(source);
        }
        shotLength = manager->audioSources[0]->clip->length;
    }
    size_t Copies() const { return manager->instantiatedAudioSources.size(); }
    AudioSource& Copy(size_t i) const { return *manager->instantiatedAudioSources.at(i); }

    engine::Engine eng{testsupport::TestOptions(testsupport::GameAssetsRoot())};
    engine::AudioBackend* audio = nullptr;
    SoundManager* manager = nullptr;
    float shotLength = 0;
};

TEST_F(SoundManagerTest, OverlappingStartsMakeCopiesAndAStartAfterOneLengthRestartsTheFirst) {
    ASSERT_TRUE(kNullDriver);
    ASSERT_FALSE(audio->silent());
    manager->PlaySound("shot", false);
    eng.Step(kFrame);
    manager->PlaySound("shot", false);  // within one clip length of the first
    eng.Step(kFrame);
    ASSERT_EQ(Copies(), 2u);
    EXPECT_EQ(manager->playingSoundAudioSourcesList.size(), 2u);
    EXPECT_EQ(audio->soundingCount(), 2u);  // both on the device at once
    EXPECT_EQ(Copy(0).transform()->parent(), manager->transform());

    eng.Advance(shotLength + 0.1f, kFrame);
    EXPECT_TRUE(manager->playingSoundAudioSourcesList.empty());
    EXPECT_EQ(audio->soundingCount(), 0u);
    const uint64_t firstPlays = Copy(0).playCount();
    manager->PlaySound("shot", true);
    eng.Step(kFrame);
    EXPECT_EQ(Copies(), 2u);
    EXPECT_EQ(Copy(0).playCount(), firstPlays + 1);
    EXPECT_TRUE(Copy(0).loop);
    EXPECT_FLOAT_EQ(Copy(0).pitch, 1);  // the sound speed
    EXPECT_EQ(audio->soundingCount(), 1u);

    // A looping copy leaves the playing list after one length while it keeps sounding; a later start
    // restarts the same copy.
    eng.Advance(shotLength * 3, kFrame);
    EXPECT_TRUE(manager->playingSoundAudioSourcesList.empty());
    EXPECT_EQ(audio->soundingCount(), 1u);
    manager->PlaySound("shot", false);
    EXPECT_EQ(Copies(), 2u);
    EXPECT_EQ(Copy(0).playCount(), firstPlays + 2);
}

TEST_F(SoundManagerTest, ASoundStartedMoreOftenThanOncePerLengthKeepsOnlyAsManyCopiesAsEverOverlapped) {
    // A start every third of the clip's length, for ten lengths: three or four copies sound at once, and
    // a free one is restarted while the others still play.
    const float every = shotLength / 3;
    for (int start = 0; start < 30; ++start) {
        manager->PlaySound("shot", false);
        eng.Advance(every, kFrame);
    }
    EXPECT_GE(Copies(), 3u);
    EXPECT_LE(Copies(), 4u);
    EXPECT_LE(audio->soundingCount(), 4u);
}

TEST_F(SoundManagerTest, EachSoundRestartsItsOwnFirstFreeCopyWhateverTheOtherSoundsDo) {
    for (const char* name : {"shot", "win", "shot"}) manager->PlaySound(name, false);  // copies: shot, win, shot
    ASSERT_EQ(Copies(), 3u);
    eng.Advance(std::max(shotLength, manager->audioSources[1]->clip->length) + 0.1f, kFrame);
    ASSERT_TRUE(manager->playingSoundAudioSourcesList.empty());
    const struct {
        const char* name;
        size_t restarted;
    } starts[] = {{"win", 1}, {"shot", 0}, {"shot", 2}, {"win", 3}};  // the last win overlaps the first: a new copy
    for (const auto& start : starts) {
        const uint64_t before = start.restarted < Copies() ? Copy(start.restarted).playCount() : 0;
        manager->PlaySound(start.name, false);
        ASSERT_GT(Copies(), start.restarted) << start.name;
        EXPECT_EQ(Copy(start.restarted).clip->name, start.name);
        EXPECT_EQ(manager->playingSoundAudioSourcesList.back().get(), &Copy(start.restarted)) << start.name;
        if (start.restarted < 3) {
            EXPECT_EQ(Copy(start.restarted).playCount(), before + 1) << start.name;
        }
    }
    EXPECT_EQ(Copies(), 4u);
}

TEST_F(SoundManagerTest, SoundSpeedRepitchesEveryCopyAndAnOverlappingCopyKeepsItsTemplatesSetUp) {
    manager->PlaySound("shot", false);
    manager->PlaySound("win", false);
    EXPECT_FLOAT_EQ(Copy(0).pitch, 0.8f);  // a new copy sounds as its template was set up
    manager->SetSoundSpeed(1.5f);
    EXPECT_FLOAT_EQ(manager->SoundSpeed(), 1.5f);
    for (size_t i = 0; i < Copies(); ++i) EXPECT_FLOAT_EQ(Copy(i).pitch, 1.5f);

    manager->PlaySound("shot", true);  // overlaps the first start: a copy with the template's loop and pitch
    ASSERT_EQ(Copies(), 3u);
    EXPECT_FLOAT_EQ(Copy(2).pitch, 0.8f);
    EXPECT_FALSE(Copy(2).loop);
    EXPECT_TRUE(Copy(2).isPlaying());
    manager->SetSoundSpeed(1.5f);
    EXPECT_FLOAT_EQ(Copy(2).pitch, 1.5f);
}

TEST_F(SoundManagerTest, AnUnknownNameWarnsEachTimeAndChangesNothing) {
    manager->PlaySound("shot", false);
    for (const std::string name : {"Shot", "missing", ""}) {
        engine::LogCapture log;
        manager->PlaySound(name, false);
        EXPECT_EQ(log.Entries(), (std::vector<engine::LogCapture::Entry>{{engine::LogLevel::Warning, "no audio required"}}))
            << name;
        EXPECT_EQ(Copies(), 1u);
        EXPECT_EQ(manager->playingSoundAudioSourcesList.size(), 1u);
    }
}

TEST(SoundManager, SurvivesReloadsAndARefusedNewcomerLeavesNoObjectBehind) {
    engine::Engine eng(testsupport::TestOptions());
    eng.LoadScene("Sounds");
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 3; ++i) {
        eng.RequestSceneLoad("Sounds");
        eng.Step(kFrame);
    }
    eng.Step(kFrame);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(first->gameObject()->scene(), &eng.world().persistentScene());
    EXPECT_EQ(eng.world().persistentScene().roots().size(), 1u);  // no orphans of refused managers
}

}  // namespace
