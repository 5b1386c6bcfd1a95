#pragma once
#include "engine/platform/JavaPlugin.h"

namespace engine {

/// What the game's player class offers as its current activity on desktops: an object with no methods,
/// which plug-ins take as their constructor's argument.
class DesktopActivity : public JavaPlugin {
public:
    static constexpr const char* kClassName = "org.flotilla.engine.DesktopActivity";
    const std::vector<JavaMethod>& Methods() const override { return methods_; }

private:
    std::vector<JavaMethod> methods_;
};

}  // namespace engine
