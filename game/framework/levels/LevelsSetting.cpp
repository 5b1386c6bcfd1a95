/*
 * Describes a level entry to the type builder without any fields.
 */
#include "game/framework/levels/LevelsSetting.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::Core::Levels {

void LevelsSetting::Describe(engine::TypeBuilder<LevelsSetting>& /*type*/) {}

}  // namespace Orbel::Core::Levels
