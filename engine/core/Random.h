#pragma once
#include <cstdint>

namespace engine {

/// The engine's one seedable random generator, so that a seed and an input script replay a match.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static void InitState(uint64_t seed);
};

}  // namespace engine
