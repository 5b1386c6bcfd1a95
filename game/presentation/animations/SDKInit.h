#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

namespace Orbel::Animations {

/// Starts the tween layer with the framework's settings when it is created: safe mode (tweens of
/// destroyed targets end quietly) and the default log level. Tweens are always recycled.
class SDKInit : public engine::Behaviour {
public:
    void Awake() override;

    static void Describe(engine::TypeBuilder<SDKInit>& type);
};

}  // namespace Orbel::Animations
