#include "game/GameModule.h"

#include "engine/core/Engine.h"
#include "game/bootstrap/BootstrapTypes.h"
#include "game/bootstrap/_GameManager.h"

namespace {
void ResetGameStatics() { _GameManager::ResetStatics(); }
}  // namespace

void RegisterGameTypes(engine::TypeRegistry& registry) { RegisterBootstrapTypes(registry); }

void InstallGame() { engine::Engine::InstallModule({"flotilla", RegisterGameTypes, ResetGameStatics}); }
