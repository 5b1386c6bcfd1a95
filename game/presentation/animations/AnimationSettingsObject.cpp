/*
 * Describes the asset's one field, the list of groups, so that it can be filled from data.
 */
#include "game/presentation/animations/AnimationSettingsObject.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::Animations {

void AnimationSettingsObject::Describe(engine::TypeBuilder<AnimationSettingsObject>& type) {
    type.Field("_animationsSequence", &AnimationSettingsObject::_animationsSequence);
}

}  // namespace Orbel::Animations
