#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/OpenAlDevice.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace {

// OpenAL Soft's null driver mixes into nothing, so the tests need no sound card. OpenAL Soft reads the
// variable once, when it is first used, so it is set before main (unless the run already chose a driver).
const bool kNullDriver = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

TEST(OpenAlDevice, PlaysShippedClipsAndWarnsOnceAboutAMissingFile) {
    ASSERT_TRUE(kNullDriver);
    auto device = engine::OpenAlDevice::Open();
    ASSERT_NE(device, nullptr);
    const std::filesystem::path sounds = testsupport::GameAssetsRoot() + "/sounds";
    engine::LogCapture log;
    for (const char* file : {"pop.wav", "water_loop.wav"}) {
        const auto voice = device->Start(sounds / file, {.loop = true});
        EXPECT_NE(voice, engine::AudioDevice::kNoVoice) << file;
        EXPECT_FALSE(device->Finished(voice)) << file;
        device->Release(voice);
    }
    EXPECT_EQ(device->Start(sounds / "missing.wav", {}), engine::AudioDevice::kNoVoice);
    EXPECT_EQ(device->Start(sounds / "missing.wav", {}), engine::AudioDevice::kNoVoice);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(OpenAlDevice, AReleasedVoiceIsReusedOnlyByItsOwnFileAndPlaysItFromTheStart) {
    auto device = engine::OpenAlDevice::Open();
    ASSERT_NE(device, nullptr);
    const std::filesystem::path sounds = testsupport::GameAssetsRoot() + "/sounds";
    const auto pop = device->Start(sounds / "pop.wav", {});
    const auto water = device->Start(sounds / "water_loop.wav", {.loop = true});
    device->Release(pop);
    const auto other = device->Start(sounds / "water_loop.wav", {.loop = true});  // pop's voice is not for it
    EXPECT_NE(other, pop);
    EXPECT_NE(other, water);
    const auto again = device->Start(sounds / "pop.wav", {});
    EXPECT_EQ(again, pop);
    EXPECT_FALSE(device->Finished(again));
}

}  // namespace
