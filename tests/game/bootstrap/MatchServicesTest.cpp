/*
 * Checks the two services that run a match: the stage, which settles on one outcome after a delay,
 * and the progress manager, which counts defeats, keeps the unit lists and moves the fog. They
 * meet where the count reaches zero and the stage's delayed win gets scheduled. Time is moved by
 * hand with Step and Advance, so a test can look at a pending call before it fires.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/RenderSettings.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

TEST(StageManager, FirstDelayedOutcomeWinsAndIsAnnouncedOnce) {
    MatchFixture match;
    std::vector<bool> outcomes;
    bool endedSeenByListener = false;
    match.stage().OnLevelEndEvent.AddListener([&](bool win) {
        outcomes.push_back(win);
        // Read inside the listener to show that the ended state is set before the event is raised.
        endedSeenByListener = match.stage().isLevelEnded();
    });
    match.stage().FailGame();
    match.Advance(0.5f);
    match.stage().WinGame();
    match.Advance(2.0f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(endedSeenByListener);
    EXPECT_TRUE(match.stage().isGameFailure());
    EXPECT_FALSE(match.stage().isGameWin());
}

TEST(StageManager, ZeroDelayIsStillADelayedCall) {
    MatchFixture match;
    // Changed once the match is up, so the delay has to be read when WinGame is called. Even at
    // zero the outcome waits for the next step.
    _GameManager::GameConfig()->delayBeforeResult = 0;
    match.stage().WinGame();
    EXPECT_FALSE(match.stage().isLevelEnded());
    EXPECT_TRUE(match.stage().IsInvoking("WinGameDelayed"));
    match.Step();
    EXPECT_TRUE(match.stage().isGameWin());
}

TEST(StageProgress, CopiesTheLevelTargetAndCountsDefeatsDownToTheWin) {
    MatchFixture match;
    match.Step();
    StageProgressManager& progress = match.progress();
    ASSERT_EQ(progress.enemyNumberToWin(), 2);  // L1's target
    std::vector<int> seen;
    // The listener sees 1 and then 0, so the count is lowered before the event is raised.
    progress.OnKilledEnemyEvent.AddListener([&] { seen.push_back(progress.enemyNumberToWin()); });
    progress.OnKilledEnemy();
    EXPECT_FALSE(match.stage().IsInvoking("WinGameDelayed"));
    progress.OnKilledEnemy();
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_TRUE(match.stage().IsInvoking("WinGameDelayed"));
    match.Advance(1.1f);
    EXPECT_TRUE(match.stage().isGameWin());
}

TEST(StageProgress, BotNamesKeepTheEmptyPieceAfterTheLastLineFeed) {
    MatchFixture match;
    EXPECT_EQ(match.progress().botNames, (std::vector<std::string>{"Ann", "Bob", ""}));
    std::set<std::string> drawn;
    // If the three names are equally likely, the chance that 200 draws miss a given one is
    // (2/3)^200, about 6e-36.
    for (int i = 0; i < 200; ++i) drawn.insert(match.progress().GetRandomBotName());
    EXPECT_EQ(drawn, (std::set<std::string>{"Ann", "Bob", ""}));
}

TEST(StageProgress, RaftIndicesJoystickAndUnitRegistries) {
    MatchFixture match;
    StageProgressManager& p = match.progress();
    // Each call hands out the next number, starting at 1, so it is not a plain read.
    EXPECT_EQ(p.GetRaftIndex(), 1);
    EXPECT_EQ(p.GetRaftIndex(), 2);
    EXPECT_EQ(p.GetRaftIndex(), 3);
    p.SetCurrentJoystickDirection({0.5f, -1});
    // The stick's y becomes z, and the height stays 0.
    EXPECT_EQ(p.JoystickDirection(), engine::Vector3(0.5f, 0, -1));
    Unit* a = reinterpret_cast<Unit*>(0x10);  // the registries only hold and compare the pointers
    Unit* b = reinterpret_cast<Unit*>(0x20);
    uint64_t version = p.unitsVersion();
    // Also takes the current version as the new baseline, so each call asks about the time since
    // the previous one.
    const auto changed = [&] {
        const bool moved = p.unitsVersion() != version;
        version = p.unitsVersion();
        return moved;
    };
    p.AddEnemyUnit(a);
    EXPECT_TRUE(changed());
    p.AddEnemyUnit(b);
    p.AddEnemyUnit(a);
    p.RemoveEnemyUnit(a);
    EXPECT_TRUE(changed());
    // Duplicates are kept and a removal takes out the first match only: a, b, a becomes b, a.
    EXPECT_EQ(p.getEnemyUnits(), (std::vector<Unit*>{b, a}));
    EXPECT_TRUE(p.getPlayerUnits().empty());
    // Removing one that is not listed (a dead gunman leaving again as it is destroyed) changes nothing.
    p.RemovePlayerUnit(a);
    EXPECT_FALSE(changed());
    p.AddPlayerUnit(a);
    p.RemovePlayerUnit(a);
    // The list is empty again, as before, but the version counts changes and not contents.
    EXPECT_TRUE(changed());
    p.RemovePlayerUnit(a);
    p.RemoveEnemyUnit(reinterpret_cast<Unit*>(0x30));
    EXPECT_FALSE(changed());
}

TEST(StageProgress, SecondFogTransitionStartsFromTheDistancesReached) {
    MatchFixture match;  // fog 40..80, fogSpeed 0.5
    match.Step();
    StageProgressManager& p = match.progress();
    p.ChangeFog(0.5f);                 // towards 20..40 over two seconds
    match.engine().Advance(1.0f, 0.1f);  // halfway: 30..60
    EXPECT_NEAR(engine::RenderSettings::fogStartDistance(), 30, 1e-3);
    EXPECT_NEAR(engine::RenderSettings::fogEndDistance(), 60, 1e-3);
    p.ChangeFog(0.5f);                 // from 30..60 towards 15..30
    // The new transition starts at the 30 reached, and the factor applies to the reached distances
    // too: the far target is 60 * 0.5 = 30, not 80 * 0.5 = 40.
    EXPECT_FLOAT_EQ(p.fogStart, 30);
    EXPECT_FLOAT_EQ(p.fogEndNew, 30);
    match.engine().Advance(3.0f, 0.1f);  // past the end: the target is held
    EXPECT_NEAR(engine::RenderSettings::fogStartDistance(), 15, 1e-3);
    EXPECT_NEAR(engine::RenderSettings::fogEndDistance(), 30, 1e-3);
    // The flag stays set after the target is reached, so it does not tell whether the fog is still
    // moving.
    EXPECT_TRUE(p.changeFog);
}
