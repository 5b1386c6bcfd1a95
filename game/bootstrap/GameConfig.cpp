/*
 * Binds the tuning record's members to the keys asset files use and attaches the check that judges
 * the loaded values. The keys are plain strings, so changing one breaks the assets that spell it
 * the old way, while a member can be renamed freely if its key stays. Members absent from the
 * assets keep the defaults set in the class unless the loader writes them.
 */
#include "game/bootstrap/GameConfig.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/BootstrapChecks.h"

void GameConfig::Describe(engine::TypeBuilder<GameConfig>& type) {
    // CheckGameConfig belongs at the end of this chain because it compares fields with one
    // another, such as the three enemy colour lists, rather than judging a single key.
    type.Field("speed", &GameConfig::speed)
        .Field("speedDecelerationPerPlateCoef", &GameConfig::speedDecelerationPerPlateCoef)
        .Field("cameraApproximationDistanceCoef", &GameConfig::cameraApproximationDistanceCoef)
        .Field("fogSpeed", &GameConfig::fogSpeed)
        .Field("respawnDistance", &GameConfig::respawnDistance)
        .Field("raftsRespawnTime", &GameConfig::raftsRespawnTime)
        .Field("floatingUnitsRespawnTime", &GameConfig::floatingUnitsRespawnTime)
        .Field("delayBeforeResult", &GameConfig::delayBeforeResult)
        .Field("scoreTextScaleMult", &GameConfig::scoreTextScaleMult)
        .Field("scorePerPistolUnit", &GameConfig::scorePerPistolUnit)
        .Field("scorePerRifleUnit", &GameConfig::scorePerRifleUnit)
        .Field("scorePerMinigunUnit", &GameConfig::scorePerMinigunUnit)
        .Field("playerBorderColor", &GameConfig::playerBorderColor)
        .Field("playerCrossColor", &GameConfig::playerCrossColor)
        .Field("playerBorderLightColor", &GameConfig::playerBorderLightColor)
        .Field("neutralBorderColor", &GameConfig::neutralBorderColor)
        .Field("neutralCrossColor", &GameConfig::neutralCrossColor)
        .Field("neutralBorderLightColor", &GameConfig::neutralBorderLightColor)
        .Field("enemiesBorderColor", &GameConfig::enemiesBorderColor)
        .Field("enemiesCrossColor", &GameConfig::enemiesCrossColor)
        .Field("enemiesBorderLightColor", &GameConfig::enemiesBorderLightColor)
        .Field("platePrefab", &GameConfig::platePrefab)
        .Field("Levels", &GameConfig::Levels)
        .Field("distanceToOtherPlate", &GameConfig::distanceToOtherPlate)
        .Check(BootstrapChecks::CheckGameConfig);
}
