/*
 * Plays whole matches and checks their end. One match is built by hand from two rafts and must end
 * in the failure state; the others run the shipped level and boil down to a state hash, so that
 * two runs can be compared.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/rafts/Player.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/StateHash.h"

using testsupport::MatchFixture;

TEST(MatchEndToEnd, APlayerWhoNeverSteersLosesToAStrongerBotRoamingOverTheStart) {
    MatchFixture match;
    match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 2);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {6, 0, 6}, 2, 6);
    bot->movementRadius = 8;  // its roaming square covers the player's start
    match.Advance(60);
    EXPECT_TRUE(match.stage().isGameFailure());
    EXPECT_FALSE(match.stage().isGameWin());
}

namespace {
// The engine lives inside the fixture, so each call starts from a fresh one and the seed and
// duration are its sole inputs.
uint64_t PlayShippedLevel(uint64_t seed, float seconds) {
    engine::EngineOptions options = testsupport::TestOptions(testsupport::GameAssetsRoot());
    options.seed = seed;
    MatchFixture match("Gameplay", options);
    match.Advance(seconds);
    return testsupport::StateHash(match.engine());
}
}  // namespace

TEST(MatchEndToEnd, TheSameSeedReplaysTheSameMatchAndAnotherSeedDoesNot) {
    const uint64_t first = PlayShippedLevel(11, 20);
    EXPECT_EQ(PlayShippedLevel(11, 20), first);
    EXPECT_NE(PlayShippedLevel(12, 20), first);
}
