#pragma once
#include <vector>

#include "engine/platform/JavaMethod.h"

namespace engine {

/// An object of a platform class as a desktop plug-in provides it: the methods it answers by name.
class JavaPlugin {
public:
    virtual ~JavaPlugin() = default;
    virtual const std::vector<JavaMethod>& Methods() const = 0;
    /// Once per frame with the unscaled frame time, for plug-ins whose effects run over time.
    virtual void Tick(float /*seconds*/) {}
};

}  // namespace engine
