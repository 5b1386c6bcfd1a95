#pragma once
#include "engine/assets/DataAsset.h"

namespace Orbel::Core::Levels {

/// One entry of a level list; this game's levels carry no settings of their own.
class LevelsSetting : public engine::DataAsset {};

}  // namespace Orbel::Core::Levels
