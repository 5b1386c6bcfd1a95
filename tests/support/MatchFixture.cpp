/*
 * Builds an engine, loads a match scene into it, and puts rafts and plates into that scene from
 * prefabs. The manager accessors read global pointers held by _GameManager and dereference them
 * unchecked, so the loaded scene must have supplied both managers.
 */
#include "tests/support/MatchFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/math/Quat.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Character.h"
#include "game/rafts/Plate.h"

namespace testsupport {

MatchFixture::MatchFixture(const std::string& scene, engine::EngineOptions options)
    : engine_(std::make_unique<engine::Engine>(std::move(options))) {
    engine_->LoadScene(scene);
}

StageManager& MatchFixture::stage() { return *_GameManager::stageManager(); }
StageProgressManager& MatchFixture::progress() { return *_GameManager::stageProgressManager(); }

// The counts are written after instantiation but before the next Step, in which the raft builds
// itself from them; set later, they would miss that build.
Character* MatchFixture::SpawnCharacter(const std::string& prefab, const engine::Vector3& position, int initPlates, int initUnits) {
    engine::GameObject* raft = engine::Instantiate(engine_->assets().LoadPrefab("prefabs/rafts/" + prefab + ".prefab.json"), position,
                                                   engine::Quat::identity());
    auto* character = raft->GetComponent<Character>();
    character->initPlates = initPlates;
    character->initUnits = initUnits;
    return character;
}

// Parenting places the plate under the raft in the hierarchy, while AddNewPlate tells the raft's
// own logic about it.
Plate* MatchFixture::AddPlate(Character& raft, const engine::Vector3& position) {
    engine::GameObject* plate = engine::Instantiate(engine_->assets().LoadPrefab("prefabs/Plate.prefab.json"), position,
                                                    engine::Quat::identity(), raft.transform());
    auto* p = plate->GetComponent<Plate>();
    raft.AddNewPlate(p);
    return p;
}

}  // namespace testsupport
