/*
 * Looks up the effects generator in the current engine context on each call.
 */
#include "engine/render/EffectsRandom.h"

#include "engine/core/EngineContext.h"

namespace engine {

RandomGenerator& EffectsRandom::Current() { return EngineContext::Current().Get<EffectsRandom>().generator(); }

}  // namespace engine
