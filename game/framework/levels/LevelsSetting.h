#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

namespace Orbel::Core::Levels {

/// One entry of a level list; this game's levels carry no settings of their own.
class LevelsSetting : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<LevelsSetting>& type);
};

}  // namespace Orbel::Core::Levels
