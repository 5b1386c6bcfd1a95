#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) { return Engine::Current().random().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Engine::Current().random().Range(minInclusive, maxInclusive); }
float Random::value() { return Engine::Current().random().value(); }
void Random::InitState(uint64_t seed) { Engine::Current().random().Seed(seed); }

}  // namespace engine
