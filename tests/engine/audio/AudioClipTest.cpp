/*
 * Loads clip descriptions through the asset database and compares each length with one measured
 * independently by decoding the sound through libsndfile. Bad descriptions must fail with an error
 * that names the clip and the reason.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

/// Seconds of sound in a file, counted from its decoded frames.
double DecodedSeconds(const std::string& file) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    EXPECT_NE(sf, nullptr) << file;
    // A frame holds one sample per channel, so a stereo file of 44100 frames needs 88200 shorts.
    // Dividing the frames, not the samples, by the rate then gives 1 second at 44100 Hz.
    std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
    const sf_count_t frames = sf_readf_short(sf, samples.data(), info.frames);
    sf_close(sf);
    return static_cast<double>(frames) / info.samplerate;
}

TEST(AudioClip, IsNamedAfterItsFileAndLastsAsLongAsItsDecodedSound) {
    // Uses the game's own assets, not the test fixtures, so the shipped clips are checked too.
    engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
    for (const char* name : {"pop", "water_loop", "shot", "win"}) {
        const auto clip = eng.assets().Load<engine::AudioClip>(std::string("sounds/") + name + ".clip.json");
        EXPECT_EQ(clip->name, name);
        EXPECT_NEAR(clip->length, DecodedSeconds(testsupport::GameAssetsRoot() + "/" + clip->file), 1e-5) << name;
        // Without this, a length of 0 on both sides would pass the comparison above.
        EXPECT_GT(clip->length, 0) << name;
    }
}

TEST(AudioClip, ASoundThatCannotBeDecodedOrATypedLengthFailsTheLoadNamingTheClip) {
    engine::Engine eng(testsupport::TestOptions());
    // A length written into the file is an error, because the length is meant to come from the
    // sound itself.
    const std::pair<std::string, std::string> cases[] = {
        {"sounds/broken.clip.json", "cannot decode the sound file sounds/broken.wav"},
        {"sounds/typed_length.clip.json", "length"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            eng.assets().Load<engine::AudioClip>(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
