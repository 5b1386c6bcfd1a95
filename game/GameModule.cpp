#include "game/GameModule.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Engine.h"

namespace {
void ResetGameStatics() {}
}  // namespace

void RegisterGameTypes(engine::TypeRegistry&) {}

void InstallGame() { engine::Engine::InstallModule({"flotilla", RegisterGameTypes, ResetGameStatics}); }
