/*
 * Covers a bot raft's life in a match: roaming, choosing its look, and coming back after defeat.
 * Each test spawns rafts in a fresh match fixture, steps it so they start up, then sets positions
 * or hit points directly and checks the state after further frames.
 */
#include <gtest/gtest.h>

#include "engine/math/Vec3.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/Unit.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/NeutralPlate.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"
#include "game/rafts/ScoreText.h"
#include "tests/support/MatchFixture.h"

using engine::Vector3;
using testsupport::MatchFixture;

TEST(BotRaft, RoamsAtHalfSpeedLessItsSizeAndPicksATargetOnlyOnArrival) {
    MatchFixture match;
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {0, 0, 0}, 1, 1);
    bot->movementRadius = 10;
    match.Step();
    bot->targetPos = {50, 0, 0};
    const Vector3 before = bot->transform()->position();
    match.Step();
    // One plate costs 1/8 of a unit per second, so the raft moves 4.875 / 60 = 0.08125 units in
    // this frame.
    EXPECT_NEAR(engine::Vec3::Distance(bot->transform()->position(), before), (5.0f - 1.0f / 8) / 60, 1e-4);
    // The target lies well outside the roaming radius of 10, yet it is kept until the raft gets
    // there.
    EXPECT_EQ(bot->targetPos, Vector3(50, 0, 0));
    // Putting the target on the raft counts as arrival, so the next step has to draw a new one
    // within the radius on x and z.
    bot->targetPos = bot->transform()->position();
    match.Step();
    EXPECT_NE(bot->targetPos, bot->transform()->position());
    EXPECT_LE(std::abs(bot->targetPos.x), 10.0f);
    EXPECT_LE(std::abs(bot->targetPos.z), 10.0f);
}

TEST(BotRaft, BotsTakeANameAndAColourSchemeDrawnByOneIndex) {
    MatchFixture match;
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {0, 0, 0}, 1, 1);
    match.Step();
    EXPECT_EQ(bot->gameObject()->tag(), "Enemy");
    const GameConfig& c = *_GameManager::GameConfig();
    bool matched = false;
    // Border and cross colour must match at the same index; a pair mixed from two schemes does not
    // count.
    for (size_t i = 0; i < c.enemiesBorderColor.size(); ++i)
        matched |= bot->borderColors[0] == c.enemiesBorderColor[i] && bot->borderColors[1] == c.enemiesCrossColor[i];
    EXPECT_TRUE(matched);
    const auto& names = match.progress().botNames;
    EXPECT_NE(std::find(names.begin(), names.end(), bot->playerName), names.end());
}

TEST(BotRaft, RespawnsAfterItsTimeOnlyWithThePlayerFarAndTheSpotFree) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.5f, 0, 0}, 1, 4);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {0, 0, 0}, 2, 1);
    match.Step();
    for (Unit* u : bot->GetComponentsInChildren<Unit>()) u->MinusHP(100);  // defeated: plates neutral
    match.Step();
    // The player takes the plates over; the bot prepares its respawn at its start point.
    bot->plates.front()->GetComponent<NeutralPlate>()->AddNeutralPlatesToCharacter(player->plates.front()->transform());
    ASSERT_TRUE(bot->plates.empty());
    EXPECT_EQ(bot->transform()->position(), Vector3(0, 0, 0));
    EXPECT_TRUE(bot->IsInvoking("StartRespawnDelayed"));

    // Waiting past the respawn time alone is not enough while the player's raft is close.
    match.Advance(_GameManager::GameConfig()->raftsRespawnTime + 2);
    EXPECT_TRUE(bot->plates.empty()) << "the player's raft sits on the spot";

    player->transform()->SetPosition({-60, 0, 0});
    // The respawn condition is checked repeatedly, so a short wait suffices once the player is 60
    // units away.
    match.Advance(0.6f);
    ASSERT_EQ(bot->plates.size(), 2u);  // initPlates plates, units and a fresh name
    EXPECT_EQ(bot->pistolUnits(), 1);
    EXPECT_TRUE(bot->enabled());
    EXPECT_TRUE(bot->scoreText->gameObject()->activeSelf());
    EXPECT_EQ(bot->plates.front()->gameObject()->tag(), "Enemy");
}
