/*
 * Runs a level set-up in a fixed order: clearables first, then resetables, then the build step.
 * Both registries are static and hold raw pointers, so an object has to remove itself before it is
 * destroyed. Registering twice has no further effect, as the registries are sets.
 */
#include "game/framework/levels/LevelController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Orbel::Core::Levels {

void LevelController::SetUpLevel(const std::shared_ptr<LevelsSetting>& levelSettings) {
    ClearLvl();
    ResetObjects();
    BuildLevel(levelSettings);
    engine::Log::Info("Lvl Setup finished");
}

void LevelController::ClearLvl() {
    CallEach(clearables, &IClearable::Clear);
    engine::Log::Info("Lvl cleared");
}

void LevelController::ResetObjects() {
    CallEach(resetables, &IResetable::ResetObj);
    engine::Log::Info("Lvl objects reset");
}

// The game's playable level is its own level template; the framework entry only marks the step.
void LevelController::BuildLevel(const std::shared_ptr<LevelsSetting>&) { engine::Log::Info("Lvl built"); }

void LevelController::ResetStatics() {
    // Only the pointers are dropped; live objects must register again to take part.
    resetables.clear();
    clearables.clear();
    SetInstance(nullptr);
}

void LevelController::Describe(engine::TypeBuilder<LevelController>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::Core::Levels
