#pragma once
#include <cstdint>

#include "engine/core/RandomGenerator.h"

namespace engine {

/// The random generator of visual effects (particle directions, random colours), apart from the engine's
/// one: a seed plays the same match whether or not effects run, and effects still replay from the seed.
class EffectsRandom {
public:
    explicit EffectsRandom(uint64_t seed) : generator_(seed ^ kApart) {}
    RandomGenerator& generator() { return generator_; }

    /// The running engine's effects generator.
    static RandomGenerator& Current();

private:
    static constexpr uint64_t kApart = 0x9e3779b97f4a7c15ull;  // keeps its sequence unlike the engine's
    RandomGenerator generator_;
};

}  // namespace engine
