#pragma once
#include "engine/core/Behaviour.h"

namespace Orbel::PlayerStats {

/// Placeholder component of the persistence toolbox; saving the statistics does not go through it.
class SaveManager : public engine::Behaviour {};

}  // namespace Orbel::PlayerStats
