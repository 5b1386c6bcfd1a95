/*
 * Describes the component by its behaviour base alone, with no fields.
 */
#include "game/framework/stats/SaveManager.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::PlayerStats {

void SaveManager::Describe(engine::TypeBuilder<SaveManager>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::PlayerStats
