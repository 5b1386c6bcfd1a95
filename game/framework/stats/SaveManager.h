#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

namespace Orbel::PlayerStats {

/// Placeholder component of the persistence toolbox; saving the statistics does not go through it.
class SaveManager : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SaveManager>& type);
};

}  // namespace Orbel::PlayerStats
