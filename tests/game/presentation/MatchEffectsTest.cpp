#include <gtest/gtest.h>

#include <map>

#include "app/Autopilot.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/combat/Unit.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/_GameManager.h"
#include "game/presentation/vfx/VFXController.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;
using Type = Orbel::Visual::VFXtypes::VFXTypes;

namespace {

engine::EngineOptions ShippedGame(uint64_t seed) {
    engine::EngineOptions options = testsupport::TestOptions(testsupport::GameAssetsRoot());
    options.seed = seed;
    return options;
}

/// What decides a match: when and how it ended, and where every gunman stands.
struct MatchSummary {
    int64_t endFrame = -1;
    bool won = false;
    std::vector<engine::Vector3> gunmen;
    bool operator==(const MatchSummary&) const = default;
};

/// The clips the bootstrap's player was asked to play, by name (taken from its queue, as a backend would).
void TakeSounds(std::map<std::string, int>* sounds) {
    if (!sounds) return;
    for (const auto& oneShot : _GameManager::audioPlayer()->audioSource->TakeOneShots()) ++(*sounds)[oneShot.clip->name];
}

MatchSummary PlayOut(MatchFixture& match, Autopilot& pilot, std::map<std::string, int>* sounds = nullptr) {
    MatchSummary summary;
    for (int frame = 0; frame < 240 * 60 && !match.stage().isLevelEnded(); ++frame) {
        pilot.Drive();
        match.Step();
        TakeSounds(sounds);
        summary.endFrame = frame;
    }
    summary.won = match.stage().isGameWin();
    for (Unit* unit : engine::FindObjectsOfType<Unit>()) summary.gunmen.push_back(unit->transform()->position());
    return summary;
}

std::map<Type, int> PooledByType() {
    std::map<Type, int> count;
    for (const auto& vfx : engine::FindObjectOfType<Orbel::Visual::VFXController>()->vfxPull) ++count[vfx->type];
    return count;
}

TEST(MatchEffects, AMatchSoundsAndShowsItsMomentsAndPlaysTheSameWithoutThem) {
    MatchSummary withEffects;
    {
        MatchFixture match("Gameplay", ShippedGame(1));
        Autopilot pilot(match.engine());
        match.Step();
        EXPECT_TRUE(PooledByType().empty()) << "the rafts' own gunmen do not count as joining";
        std::map<std::string, int> sounds;
        withEffects = PlayOut(match, pilot, &sounds);
        match.Advance(1);  // the outcome is announced after its delay
        TakeSounds(&sounds);
        ASSERT_TRUE(withEffects.won);
        const std::map<Type, int> effects = PooledByType();
        for (Type type : {Type::hair, Type::spray, Type::plusOne, Type::flyingCoins, Type::coinShower})
            EXPECT_GT(effects.count(type), 0u) << Orbel::Visual::VFXtypes::Name(type);
        for (const char* clip : {"shot", "hit", "join", "raft_defeated", "win"}) EXPECT_GT(sounds.count(clip), 0u) << clip;
        EXPECT_EQ(sounds.count("lose"), 0u);
    }
    MatchFixture match("Gameplay", ShippedGame(1));
    for (const char* name : {"Effects", "MatchEffects"}) engine::Destroy(engine::GameObject::Find(name));
    Autopilot pilot(match.engine());
    match.Step();
    EXPECT_EQ(engine::FindObjectOfType<Orbel::Visual::VFXController>(), nullptr);
    EXPECT_EQ(PlayOut(match, pilot), withEffects);
}

}  // namespace
