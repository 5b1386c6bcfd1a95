/*
 * Tells a type registry which bootstrap types asset files can name and which members their keys
 * fill. One call registers the tuning record first and then five components, each component on the
 * Behaviour base. A key string is paired with a member pointer, so the key is the file's spelling
 * and can stay fixed while the C++ member is renamed. The classes' own Describe functions hold
 * field lists too, and the two must be kept in step.
 */
#include "game/bootstrap/BootstrapTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

void RegisterBootstrapTypes(engine::TypeRegistry& r) {
    using engine::Behaviour;
    // The same 24 keys appear in GameConfig::Describe, so a field added, renamed or dropped there
    // needs the same edit here.
    r.Record<GameConfig>("GameConfig")
        .Field("speed", &GameConfig::speed)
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
        .Field("distanceToOtherPlate", &GameConfig::distanceToOtherPlate);
    r.Component<Level>("Level").Base<Behaviour>().Field("enemyNumberToWin", &Level::enemyNumberToWin);
    r.Component<AudioPlayer>("AudioPlayer").Base<Behaviour>().Field("audioSource", &AudioPlayer::audioSource);
    // SpawnLevel decides how testLevel is used: switched off when a template is spawned, otherwise
    // searched for the level to play.
    r.Component<_GameManager>("_GameManager")
        .Base<Behaviour>()
        .Field("gameConfig", &_GameManager::gameConfig)
        .Field("SpawnLevel", &_GameManager::SpawnLevel)
        .Field("testLevel", &_GameManager::testLevel);
    // No fields: this component and the next get their state at run time, from the bootstrap's
    // slots and the match itself.
    r.Component<StageManager>("StageManager").Base<Behaviour>();
    r.Component<StageProgressManager>("StageProgressManager").Base<Behaviour>();
}
