/*
 * Runs after a scene load and throws on the first thing that would keep the match from being
 * played. It first proves that a bootstrap woke in this scene, then checks the rafts of the levels
 * that bootstrap can play.
 */
#include "game/bootstrap/PlayableMatch.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/RaftChecks.h"

void RequirePlayableMatch(const std::string& sceneName) {
    const std::string sceneFile = engine::AssetDatabase::ScenePath(sceneName);
    const StageManager* stage = _GameManager::stageManager();
    // The bootstrap object outlives scene loads, so its own slot proves nothing about this scene.
    // The StageManager is built anew by each Init, so its scene is compared instead.
    if (!stage || stage->gameObject()->scene() != &engine::SceneManager::GetActiveScene())
        throw engine::LoadError(sceneFile, "/objects", "no active object carries a _GameManager: the match scene needs one");
    if (!_GameManager::instance()->SpawnLevel) {
        const engine::GameObject& level = *_GameManager::level()->gameObject();
        const std::string missing = RaftChecks::MissingRaftOfMatch(level);
        if (!missing.empty()) throw engine::LoadError(sceneFile, "/objects", "the hand-placed level \"" + level.name() + "\" " + missing);
        return;
    }
    const GameConfig& config = *_GameManager::GameConfig();
    // Templates beyond the current level are checked too, so a bad later one stops the load now;
    // the third is reported as /Levels/2.
    for (size_t i = 0; i < config.Levels.size(); ++i) {
        const std::string missing = RaftChecks::MissingRaftOfMatch(*config.Levels[i]);
        if (!missing.empty())
            throw engine::LoadError(config.assetPath(), "/Levels/" + std::to_string(i),
                                    "the level template \"" + config.Levels[i]->name() + "\" " + missing);
    }
}
