#include "game/GameModule.h"

#include "engine/runtime/Engine.h"
#include "game/MatchTypes.h"
#include "game/bootstrap/BootstrapTypes.h"
#include "game/bootstrap/_GameManager.h"
#include "game/framework/FrameworkTypes.h"
#include "game/input/InputTypes.h"
#include "game/services/ServiceTypes.h"
#include "game/ui/HudTypes.h"

namespace {
void ResetGameStatics() {
    _GameManager::ResetStatics();
    ResetFrameworkStatics();
}
}  // namespace

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterBootstrapTypes(registry);
    RegisterFrameworkTypes(registry);
    RegisterMatchTypes(registry);
    RegisterInputTypes(registry);
    RegisterHudTypes(registry);
    RegisterServiceTypes(registry);
}

void InstallGame() { engine::Engine::InstallModule({"flotilla", RegisterGameTypes, ResetGameStatics}); }
