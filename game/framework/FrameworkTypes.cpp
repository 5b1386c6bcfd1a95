/*
 * Registers the level and persistence types, with most of their fields spelled out here, and
 * resets the statics of the two classes that keep them. Each field ties a string to a member
 * pointer, so a member can be renamed in C++ while its string stays the same.
 */
#include "game/framework/FrameworkTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "game/framework/levels/LevelController.h"
#include "game/framework/levels/LevelTable.h"
#include "game/framework/levels/LevelsData.h"
#include "game/framework/levels/LevelsSetting.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/framework/stats/SaveManager.h"

void RegisterFrameworkTypes(engine::TypeRegistry& r) {
    using namespace Orbel::Core::Levels;
    using Orbel::PlayerStats::PlayerStatistics;
    r.Component<LevelController>("LevelController").Base<engine::Behaviour>();
    r.Record<LevelsSetting>("LevelsSetting");
    // The builder gets a name here so that it can be passed on to LevelsData::Describe, which adds
    // the description.
    auto levelsData = r.Record<LevelsData>("LevelsData");
    LevelsData::Describe(levelsData);
    r.Record<LevelTable::Level>("LevelTable.Level")
        .Field("levelType", &LevelTable::Level::levelType)
        .Field("levelData", &LevelTable::Level::levelData);
    r.Record<LevelTable>("LevelTable").Field("_level", &LevelTable::_level);
    // A member of Data that is missing from this chain is not described to the registry here, so a
    // new statistic needs its own entry.
    r.Record<PlayerStatistics::Data>("PlayerStatistics.Data")
        .Field("level", &PlayerStatistics::Data::level)
        .Field("totalStars", &PlayerStatistics::Data::totalStars)
        .Field("money", &PlayerStatistics::Data::money)
        .Field("lastEarned", &PlayerStatistics::Data::lastEarned)
        .Field("keys", &PlayerStatistics::Data::keys);
    r.Component<Orbel::PlayerStats::SaveManager>("SaveManager").Base<engine::Behaviour>();
}

void ResetFrameworkStatics() {
    Orbel::PlayerStats::PlayerStatistics::ResetStatics();
    Orbel::Core::Levels::LevelController::ResetStatics();
}
