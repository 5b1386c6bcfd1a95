#pragma once
#include "engine/core/Behaviour.h"

namespace Orbel::Analytics {

/// The framework's analytics marker component; it holds nothing and does nothing.
class Analytics : public engine::Behaviour {};

}  // namespace Orbel::Analytics
