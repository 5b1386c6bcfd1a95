/*
 * Holds the match's tuning values as plain public members with defaults, filled from an asset
 * through Describe. Components reach the one shared record through _GameManager, so a write at run
 * time is seen by its other readers.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"

/// The single tuning record of the game, a data asset shared by every component that reads it.
class GameConfig : public engine::DataAsset {
public:
    float speed = 10;
    float speedDecelerationPerPlateCoef = 8;
    // A divisor in CameraMovement, so it must not be zero: a spread of 10 with 5 here pulls the
    // camera back by 2.
    float cameraApproximationDistanceCoef = 5;
    // Fraction of a fog transition covered per second: 0.5 takes two seconds.
    float fogSpeed = 0.5f;
    float respawnDistance = 20;
    float raftsRespawnTime = 20;
    float floatingUnitsRespawnTime = 10;
    float delayBeforeResult = 1;
    float scoreTextScaleMult = 1;
    int32_t scorePerPistolUnit = 10;
    int32_t scorePerRifleUnit = 20;
    int32_t scorePerMinigunUnit = 30;
    engine::Color32 playerBorderColor{190, 210, 255, 255};
    engine::Color32 playerCrossColor{190, 210, 255, 255};
    engine::Color32 playerBorderLightColor{190, 210, 255, 255};
    engine::Color32 neutralBorderColor{255, 255, 255, 255};
    engine::Color32 neutralCrossColor{255, 255, 255, 255};
    engine::Color32 neutralBorderLightColor{255, 255, 255, 255};
    std::vector<engine::Color32> enemiesBorderColor;
    std::vector<engine::Color32> enemiesCrossColor;
    std::vector<engine::Color32> enemiesBorderLightColor;
    engine::Ref<engine::GameObject> platePrefab;
    // Indexed by _GameManager::currentLevel; an index past the end plays the last entry.
    std::vector<engine::Ref<engine::GameObject>> Levels;
    float distanceToOtherPlate = 3.5f;

    static void Describe(engine::TypeBuilder<GameConfig>& type);
};
