#include "engine/core/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;  // any odd constant selects the stream
constexpr float kMax24Bit = 16777215.0f;                  // floats hold 24 significant bits exactly

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    // The reference PCG32 seeding: step, mix in the seed, step again.
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t RandomGenerator::NextUInt() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejecting the lowest (2^32 mod span) draws leaves a whole number of copies of [0, span): no bias.
    const uint32_t threshold = static_cast<uint32_t>(-span) % span;
    uint32_t draw = NextUInt();
    while (draw < threshold) draw = NextUInt();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    // This form gives exactly min at 0 and max at 1 and cannot overflow for extreme bounds; the explicit
    // fma keeps compilers from contracting it differently per platform; the clamp removes rounding past
    // either bound in between.
    const float mixed = std::fma(max, t, min * (1.0f - t));
    return std::clamp(mixed, std::min(min, max), std::max(min, max));
}

float RandomGenerator::value() { return static_cast<float>(NextUInt() >> 8u) / kMax24Bit; }

}  // namespace engine
