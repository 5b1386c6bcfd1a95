#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

/// Root component of every playable level template: how many bot rafts must be defeated to win.
class Level : public engine::Behaviour {
public:
    int32_t enemyNumberToWin = 16;

    static void Describe(engine::TypeBuilder<Level>& type);
};
