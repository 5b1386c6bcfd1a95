#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

namespace Orbel::Analytics {

/// The framework's analytics marker component; it holds nothing and does nothing.
class Analytics : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Analytics>& type);
};

}  // namespace Orbel::Analytics
