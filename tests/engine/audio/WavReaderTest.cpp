/*
 * Builds small RIFF files in memory, byte by byte, and checks which of them WavReader turns into
 * 16-bit samples and which it refuses. Put16 and Put32 feed Fmt and Chunk, and Wave joins their
 * output into a file as a Layout directs. The case table departs from a playable default Layout in
 * one or two fields per case. The last test compares the reader with SoundFile::Decode and needs
 * the game's assets on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundFile.h"
#include "engine/audio/WavReader.h"
#include "tests/support/TestEngine.h"

namespace {

using Bytes = std::vector<uint8_t>;

// RIFF numbers are little-endian, so the lowest byte goes first whatever the host's order: 8000
// (0x1F40) is stored as 40 1F 00 00.
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// The size field is passed apart from the body so that a case can claim a false length. Exactly
// four characters of the tag are copied, so it must have at least four, and its terminator is not
// written.
void Chunk(Bytes& b, const char* tag, const Bytes& body, uint32_t claimedSize) {
    b.insert(b.end(), tag, tag + 4);
    Put32(b, claimedSize);
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start at even offsets, and the pad byte is not counted in the size field: a body of 3
    // bytes is stored as 4 but still claims 3.
    if (body.size() % 2) b.push_back(0);
}
Bytes Fmt(uint16_t format, uint16_t channels, uint16_t bits) {
    Bytes f;
    Put16(f, format);
    Put16(f, channels);
    Put32(f, 8000);
    // Bytes per second, then bytes per frame: 16-bit stereo gives 8000 * 2 * 16 / 8 = 32000 and 2
    // * 16 / 8 = 4.
    Put32(f, 8000u * channels * bits / 8);
    Put16(f, static_cast<uint16_t>(channels * bits / 8));
    Put16(f, bits);
    return f;
}

struct Layout {
    Bytes fmt = Fmt(1, 1, 16);
    Bytes data = {0x01, 0x00, 0xff, 0x7f, 0x00, 0x80};  // 1, 32767, -32768
    bool dataFirst = false;
    bool oddChunkBefore = false;  // a LIST chunk of odd length, padded, before the others
    int dataSizeSurplus = 0;      // the data chunk claims more bytes than it has
    const char* form = "WAVE";
};

Bytes Wave(const Layout& l) {
    Bytes body;
    body.insert(body.end(), l.form, l.form + 4);
    if (l.oddChunkBefore) Chunk(body, "LIST", {1, 2, 3}, 3);
    // With a surplus of 2 the default data claims 8 bytes while only 6 follow, and the file ends
    // there.
    const auto data = [&] { Chunk(body, "data", l.data, static_cast<uint32_t>(l.data.size() + l.dataSizeSurplus)); };
    if (l.dataFirst) data();
    Chunk(body, "fmt ", l.fmt, static_cast<uint32_t>(l.fmt.size()));
    if (!l.dataFirst) data();
    Bytes file = {'R', 'I', 'F', 'F'};
    // The RIFF size counts the form type and the chunks, but not the 8 bytes of the tag and of the
    // size itself.
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

TEST(WavReader, ReadsPcmWavesAndRefusesWhatItCannotPlay) {
    struct Case {
        std::string name;
        Layout layout;
        std::vector<int16_t> samples;  // empty: refused
        int channels = 1;
    };
    // In the stereo case 6 bytes make 3 samples; a frame takes 2, so the third is dropped. An
    // 8-bit sample v becomes (v - 128) * 256, which takes 0 to -32768 and 255 to 32512.
    const std::vector<Case> cases = {
        {"16-bit mono", {}, {1, 32767, -32768}},
        {"a padded odd chunk before", {.oddChunkBefore = true}, {1, 32767, -32768}},
        {"16-bit stereo, a half frame dropped", {.fmt = Fmt(1, 2, 16), .data = {1, 0, 2, 0, 3, 0}}, {1, 2}, 2},
        {"8-bit is unsigned", {.fmt = Fmt(1, 1, 8), .data = {0, 128, 255}}, {-32768, 0, 32512}},
        {"float samples", {.fmt = Fmt(3, 1, 32), .data = {0, 0, 0, 0}}, {}},
        {"24-bit", {.fmt = Fmt(1, 1, 24)}, {}},
        {"three channels", {.fmt = Fmt(1, 3, 16)}, {}},
        {"data before its format", {.dataFirst = true}, {}},
        {"cut short", {.dataSizeSurplus = 2}, {}},
        {"not a wave", {.form = "AVI "}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<engine::SoundFile> sound = engine::WavReader::Parse(Wave(c.layout));
        if (c.samples.empty()) {
            EXPECT_FALSE(sound) << c.name;
            continue;
        }
        ASSERT_TRUE(sound) << c.name;
        EXPECT_EQ(sound->samples, c.samples) << c.name;
        EXPECT_EQ(sound->channels, c.channels) << c.name;
        EXPECT_EQ(sound->sampleRate, 8000) << c.name;
    }
    EXPECT_FALSE(engine::WavReader::Parse(Bytes{'R', 'I', 'F', 'F'})) << "a bare header";
    EXPECT_FALSE(engine::WavReader::Read(testsupport::GameAssetsRoot() + "/sounds/missing.wav")) << "no file";
}

// The browser decodes the shipped sounds with the WAV reader, the desktop with libsndfile: both hear the same.
TEST(WavReader, DecodesTheShippedSoundsAsTheDesktopDecoderDoes) {
    for (const char* file : {"pop.wav", "water_loop.wav"}) {
        const std::string path = testsupport::GameAssetsRoot() + "/sounds/" + file;
        const auto wav = engine::WavReader::Read(path);
        const auto desktop = engine::SoundFile::Decode(path);
        ASSERT_TRUE(wav && desktop) << file;
        EXPECT_EQ(wav->channels, desktop->channels) << file;
        EXPECT_EQ(wav->sampleRate, desktop->sampleRate) << file;
        EXPECT_EQ(wav->samples, desktop->samples) << file;
        // Two empty results would pass the comparisons above, so the length is checked as well.
        EXPECT_GT(wav->samples.size(), 1000u) << file;
    }
}

}  // namespace
