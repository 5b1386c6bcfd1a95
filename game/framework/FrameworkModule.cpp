/*
 * Pairs the registration of the level and persistence types with one reset of their statics.
 * FrameworkModule only hands both functions over; nothing is registered or reset until they are
 * called.
 */
#include "game/framework/FrameworkModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/framework/levels/LevelController.h"
#include "game/framework/levels/LevelTable.h"
#include "game/framework/levels/LevelsData.h"
#include "game/framework/levels/LevelsSetting.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/framework/stats/SaveManager.h"

namespace {
void RegisterFrameworkTypes(engine::TypeRegistry& r) {
    using namespace Orbel::Core::Levels;
    using namespace Orbel::PlayerStats;
    r.Component<LevelController>("LevelController");
    r.Record<LevelsSetting>("LevelsSetting");
    r.Record<LevelsData>("LevelsData");
    // The dotted string stands for the nested C++ type.
    r.Record<LevelTable::Level>("LevelTable.Level");
    r.Record<LevelTable>("LevelTable");
    r.Record<PlayerStatistics::Data>("PlayerStatistics.Data");
    r.Component<SaveManager>("SaveManager");
}

// The module takes a single reset function, so this one joins the resets of both classes that keep
// statics.
void ResetStatics() {
    Orbel::PlayerStats::PlayerStatistics::ResetStatics();
    Orbel::Core::Levels::LevelController::ResetStatics();
}
}  // namespace

engine::EngineModule FrameworkModule() { return {"framework", RegisterFrameworkTypes, ResetStatics}; }
