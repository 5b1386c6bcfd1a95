#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "game/presentation/animations/TweenAppendSequence.h"

namespace Orbel::Animations {

/// A shared list of animation groups for TweenAppendSequence components. Every component that takes
/// its groups from the same asset shares the same entries.
class AnimationSettingsObject : public engine::DataAsset {
public:
    std::vector<TweenAppendSequence::AnimationsSimultanious>& AnimationsSequence() { return _animationsSequence; }

    static void Describe(engine::TypeBuilder<AnimationSettingsObject>& type);

private:
    std::vector<TweenAppendSequence::AnimationsSimultanious> _animationsSequence;
};

}  // namespace Orbel::Animations
