/*
 * Describes the component by its Behaviour base alone, with no fields to load.
 */
#include "game/services/Analytics.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::Analytics {

void Analytics::Describe(engine::TypeBuilder<Analytics>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::Analytics
