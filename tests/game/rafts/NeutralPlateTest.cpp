#include <gtest/gtest.h>

#include "engine/math/Vec3.h"
#include "engine/render/MeshRenderer.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/rafts/NeutralPlate.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/Player.h"
#include "tests/support/MatchFixture.h"

using engine::Vector3;
using testsupport::MatchFixture;

namespace {
/// A neutral raft of plates in a row along +X from `west`.
Enemy* NeutralRow(MatchFixture& match, const Vector3& west, int plates, bool respawn = true) {
    auto* raft = match.SpawnRaft<Enemy>("NeutralRaft", west);
    raft->respawn = respawn;
    match.Step();
    for (int i = 1; i < plates; ++i) match.AddPlate(*raft, west + Vector3(3.5f * static_cast<float>(i), 0, 0));
    return raft;
}
}  // namespace

TEST(NeutralPlate, OffsetSnapsOneGridStepAlongTheFirstAxisBeyondFour) {
    MatchFixture match;
    struct Case {
        Vector3 d, offset;
    };
    for (const Case& c : {Case{{4.5f, 0, 0}, {1, 0, 0}}, Case{{-4.5f, 0.2f, 1}, {-1, 0.2f, 1}}, Case{{0, 0, 5}, {0, 0, 1.5f}},
                          Case{{1, 0, -6}, {1, 0, -2.5f}}, Case{{3.5f, 0, 3.5f}, {3.5f, 0, 3.5f}}, Case{{4.5f, 0, 4.5f}, {1, 0, 4.5f}},
                          Case{{4, 0, -4}, {4, 0, -4}}}) {
        const Vector3 got = NeutralPlate::GetOffsetToCorrectPosition(c.d + Vector3(10, 0, 10), {10, 0, 10});
        EXPECT_TRUE(engine::Vec3::Distance(got, c.offset) < 1e-5f) << c.d.x << "," << c.d.z;
    }
}

TEST(NeutralPlate, TheWholeNeutralRaftJoinsBesideTheTouchingPlate) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.5f, 0, 0}, 1, 1);
    Enemy* neutral = NeutralRow(match, {0, 0, 0}, 3, false);
    Plate* west = neutral->plates.front().get();
    west->GetComponent<NeutralPlate>()->AddNeutralPlatesToCharacter(player->plates.front()->transform());
    ASSERT_EQ(player->plates.size(), 4u);
    EXPECT_EQ(player->initPlates, 4);
    const float touchingX = player->plates[0]->transform()->position().x;
    for (size_t i = 1; i < 4; ++i) {
        const Plate& p = *player->plates[i];
        EXPECT_NEAR(p.transform()->position().x, touchingX + 3.5f * static_cast<float>(i), 1e-4);
        EXPECT_EQ(p.gameObject()->tag(), "Player");
        EXPECT_EQ(p.raftIndex(), player->raftIndex);
        EXPECT_EQ(p.transform()->parent(), player->transform());
    }
    // Rebuilt for the new raft: the touching plate lost its east stick, the colours are the player's.
    EXPECT_FALSE(player->plates[0]->plateBorderBuilder->borders[1]->activeSelf());
    const auto* stick = player->plates[3]->plateBorderBuilder->borderMeshRenderers[0].get();
    EXPECT_EQ(stick->sharedMaterials.front()->color(), engine::Color::FromColor32(_GameManager::GameConfig()->playerBorderColor));
    engine::Ref<Enemy> gone = neutral;
    match.Step();
    EXPECT_FALSE(gone);  // no respawn: the emptied raft goes away
}

TEST(NeutralPlate, ARaftDrivingIntoNeutralPlatesTakesThemOverOnContact) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-8, 0, 0}, 1, 1);
    NeutralRow(match, {0, 0, 0}, 2);
    match.progress().SetCurrentJoystickDirection({1, 0});
    for (int i = 0; i < 600 && player->plates.size() < 3; ++i) match.Step();
    ASSERT_EQ(player->plates.size(), 3u);
    const float x0 = player->plates[0]->transform()->position().x;
    EXPECT_NEAR(player->plates[1]->transform()->position().x - x0, 3.5f, 1e-3);
    EXPECT_NEAR(player->plates[2]->transform()->position().x - x0, 7.0f, 1e-3);
    EXPECT_NEAR(player->plates[1]->transform()->position().z, player->plates[0]->transform()->position().z, 1e-3);
}

TEST(NeutralPlate, TwoRaftsTouchingInOneStepMakeOneJoin) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.1f, 0, 0}, 1, 1);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {4.1f, 0, 0}, 1, 1);
    auto* neutral = match.SpawnRaft<Enemy>("NeutralRaft", {0, 0, 0});
    match.engine().Step(0.02f);
    match.engine().Step(0.02f);
    EXPECT_EQ(player->plates.size() + bot->plates.size(), 3u);
    EXPECT_EQ(player->initPlates + bot->initPlates, 3);
    EXPECT_TRUE(neutral->plates.empty());
    EXPECT_TRUE(neutral->IsInvoking("StartRespawnDelayed"));
}

TEST(NeutralPlate, OwnedPlatesIgnoreContacts) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.1f, 0, 0}, 1, 1);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {0, 0, 0}, 1, 1);
    match.Advance(0.2f);
    EXPECT_EQ(player->plates.size(), 1u);
    EXPECT_EQ(bot->plates.size(), 1u);
}
