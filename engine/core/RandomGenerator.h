#pragma once
#include <cstdint>

namespace engine {

/// A seedable PCG32 generator (XSH-RR, 64-bit state) with its own integer and float mappings, so that a
/// seed gives the same sequence on every platform and compiler.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    /// Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform between the two bounds, both included, in either order.
    float Range(float min, float max);
    /// Uniform in [0, 1], both included.
    float value();

private:
    uint64_t state_ = 0;
};

}  // namespace engine
