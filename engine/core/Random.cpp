/*
 * Forwards to the current context's generator, whose state the callers share, so an added draw
 * shifts the results of later ones.
 */
#include "engine/core/Random.h"

#include "engine/core/EngineContext.h"
#include "engine/core/RandomGenerator.h"

namespace engine {

// Range(0, 3) gives 0, 1 or 2, while Range(0.0f, 3.0f) can also give 3.
int Random::Range(int minInclusive, int maxExclusive) { return EngineContext::Current().random().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return EngineContext::Current().random().Range(minInclusive, maxInclusive); }
float Random::value() { return EngineContext::Current().random().value(); }
void Random::InitState(uint64_t seed) { EngineContext::Current().random().Seed(seed); }

}  // namespace engine
