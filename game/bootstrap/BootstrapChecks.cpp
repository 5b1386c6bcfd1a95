/*
 * Checks the bootstrap data at load time, so that a missing link is reported by field name instead
 * of surfacing during play. One check covers the GameConfig asset, one the _GameManager that
 * refers to it, and one any component that needs a _GameManager in its scene. Several steps use a
 * pointer right after testing it, so they rely on a failure report not returning.
 */
#include "game/bootstrap/BootstrapChecks.h"

#include <string>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Plate.h"

namespace BootstrapChecks {

namespace {
void CheckBotColours(const GameConfig& config, engine::ReadContext& ctx) {
    const size_t schemes = config.enemiesBorderColor.size();
    if (schemes == 0) ctx.FailAt("enemiesBorderColor", "lists no colour: every bot draws its colours from these lists");
    // Four border colours and three cross colours fail at "enemiesCrossColor", because index 3
    // would have no cross colour to go with it.
    const std::pair<const char*, const std::vector<engine::Color32>*> parallel[] = {
        {"enemiesCrossColor", &config.enemiesCrossColor}, {"enemiesBorderLightColor", &config.enemiesBorderLightColor}};
    for (const auto& [name, colours] : parallel)
        if (colours->size() != schemes)
            ctx.FailAt(name, "lists " + std::to_string(colours->size()) + " colours and enemiesBorderColor " + std::to_string(schemes) +
                                 ": the three lists are read at one index");
}

void CheckLevels(const GameConfig& config, engine::ReadContext& ctx) {
    // Puts "Levels" in front of the index in the reported place, so a failure points at one entry
    // of the list.
    engine::ReadScope list(ctx, "Levels");
    for (size_t i = 0; i < config.Levels.size(); ++i) {
        const engine::GameObject* level = config.Levels[i].get();
        if (!level) ctx.FailAt(std::to_string(i), "names no level template");
        if (!level->GetComponent<Level>())
            ctx.FailAt(std::to_string(i), "the level template \"" + level->name() + "\" has no Level on its root object");
    }
}
}  // namespace

void CheckGameConfig(const GameConfig& config, engine::ReadContext& ctx) {
    CheckBotColours(config, ctx);
    // Must come before the Plate test, which dereferences the prefab.
    if (!config.platePrefab) ctx.FailAt("platePrefab", "names no plate prefab: rafts grow from it");
    if (!config.platePrefab->GetComponent<Plate>())
        ctx.FailAt("platePrefab", "the prefab \"" + config.platePrefab->name() + "\" has no Plate on its root object");
    CheckLevels(config, ctx);
}

void CheckGameManager(const _GameManager& bootstrap, engine::ReadContext& ctx) {
    if (!bootstrap.gameConfig) ctx.FailAt("gameConfig", "names no GameConfig");
    const engine::Transform& own = *bootstrap.transform();
    // Only the first child is looked at, so an AudioPlayer on a later child does not satisfy this;
    // the count is tested first because GetChild(0) needs a child.
    if (own.childCount() == 0 || !own.GetChild(0)->GetComponent<AudioPlayer>())
        ctx.Fail("the bootstrap object needs a first child with an AudioPlayer");
    if (!bootstrap.testLevel) ctx.FailAt("testLevel", "names no level holder");
    // The empty list belongs to the config asset, so the error carries that asset's path and not
    // the place being read in ctx.
    if (bootstrap.SpawnLevel && bootstrap.gameConfig->Levels.empty())
        throw engine::LoadError(bootstrap.gameConfig->assetPath(), "/Levels", "lists no level template to play");
    const engine::Transform& holder = *bootstrap.testLevel->transform();
    // Applies only when SpawnLevel is off: the level then has to stand in the scene already, as
    // the holder's first child.
    if (!bootstrap.SpawnLevel && (holder.childCount() == 0 || !holder.GetChild(0)->GetComponent<Level>()))
        ctx.FailAt("testLevel", "the hand-placed level needs a first child with a Level under \"" + holder.gameObject()->name() + "\"");
}

void RequireBootstrapInScene(const engine::Component& component, engine::ReadContext& ctx) {
    const engine::Scene* scene = component.gameObject()->scene();
    // An object outside a live scene, such as one with no scene at all, passes unchecked, as there
    // are no running roots to search.
    if (!scene || !scene->live()) return;
    // One root with a _GameManager on it or below it is enough; the failure is reached only after
    // all roots have been searched.
    for (const engine::GameObject* root : scene->roots())
        if (root->GetComponentInChildren<_GameManager>()) return;
    ctx.Fail("takes the match services from the scene's _GameManager, and no active object of this scene carries one");
}

}  // namespace BootstrapChecks
