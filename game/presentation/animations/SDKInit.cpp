/*
 * Sets up the tween layer from Awake; the component adds no fields of its own to describe.
 */
#include "game/presentation/animations/SDKInit.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Orbel::Animations {

void SDKInit::Awake() { engine::Tweens::Init({.safeMode = true, .logLevel = engine::TweenLogLevel::Default}); }

void SDKInit::Describe(engine::TypeBuilder<SDKInit>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::Animations
