/*
 * Parses WAVE files from memory. Read loads the whole file and passes it to Parse, which walks the
 * chunks from byte 12, remembers the format chunk and returns at the first data chunk, converted
 * to 16-bit samples. The format must therefore come before the data. The byte helpers check no
 * bounds, so their callers test sizes first.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace engine {

namespace {
constexpr uint16_t kPcm = 1;

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
    // The top byte is made unsigned before its shift, since as an int it could run into the sign
    // bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
bool Tag(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

struct Format {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
};

std::optional<Format> ReadFormat(std::span<const uint8_t> chunk) {
    // Sixteen bytes cover the fields read here: the last, bitsPerSample, takes bytes 14 and 15.
    if (chunk.size() < 16 || Le16(chunk, 0) != kPcm) return std::nullopt;
    Format f{.channels = Le16(chunk, 2), .sampleRate = Le32(chunk, 4), .bitsPerSample = Le16(chunk, 14)};
    const bool supported = (f.channels == 1 || f.channels == 2) && f.sampleRate > 0 &&
                           (f.bitsPerSample == 8 || f.bitsPerSample == 16);
    return supported ? std::optional(f) : std::nullopt;
}

std::vector<int16_t> ReadSamples(std::span<const uint8_t> data, const Format& f) {
    const size_t frameBytes = static_cast<size_t>(f.channels) * (f.bitsPerSample / 8);
    // Dividing first drops a partial frame at the end: 10 bytes of 16-bit stereo give 2 frames, so
    // 4 samples.
    const size_t count = data.size() / frameBytes * f.channels;
    std::vector<int16_t> samples(count);
    // For 8-bit input, 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    for (size_t i = 0; i < count; ++i)
        samples[i] = f.bitsPerSample == 16 ? static_cast<int16_t>(Le16(data, 2 * i))
                                           : static_cast<int16_t>((data[i] - 128) * 256);  // 8-bit PCM is unsigned
    return samples;
}
}  // namespace

std::optional<SoundFile> WavReader::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(bytes);
}

std::optional<SoundFile> WavReader::Parse(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return std::nullopt;
    std::optional<Format> format;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const size_t size = Le32(bytes, at + 4);
        const size_t body = at + 8;
        // Compared by subtraction, since body + size could wrap where size_t has 32 bits; the loop
        // condition keeps body within the file.
        if (size > bytes.size() - body) return std::nullopt;  // a chunk longer than the file: cut short
        const std::span<const uint8_t> chunk = bytes.subspan(body, size);
        if (Tag(bytes, at, "fmt ") && !(format = ReadFormat(chunk))) return std::nullopt;
        if (Tag(bytes, at, "data")) {
            if (!format) return std::nullopt;
            SoundFile sound{.channels = format->channels,
                            .sampleRate = static_cast<int>(format->sampleRate),
                            .samples = ReadSamples(chunk, *format)};
            if (sound.samples.empty()) return std::nullopt;
            return sound;
        }
        // With at 12 and size 5, the next header is at 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace engine
