#pragma once
#include <functional>
#include <string>

namespace engine {

class TypeRegistry;

/// Code outside the engine (a game subsystem) that plugs in: its types, and the process-wide statics it
/// keeps, which every new Engine resets as a fresh process would find them. Engine::InstallModule takes it.
struct EngineModule {
    std::string name;
    std::function<void(TypeRegistry&)> registerTypes;
    std::function<void()> resetStatics;
};

}  // namespace engine
