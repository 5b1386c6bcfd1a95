/*
 * Checks that LevelCensus keeps the same lists of rafts and floating gunmen as a fresh search of
 * the scene, order included. One test compares them throughout a match played by the autopilot;
 * the other switches objects off and on and then moves to the next level. Both use a single census
 * for their whole run, so a list left over from an earlier state shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/Autopilot.h"
#include "app/LevelCensus.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/ui/Button.h"
#include "game/bootstrap/StageManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

namespace {
// The census lists exactly what a search of the loaded scenes lists now, in the same order.
void ExpectLikeASearch(LevelCensus& census) {
    EXPECT_EQ(census.Rafts(), engine::FindObjectsOfType<Enemy>());
    EXPECT_EQ(census.FloatingUnits(), engine::FindObjectsOfType<FloatingUnit>());
}
}  // namespace

TEST(LevelCensus, ListsWhatASearchListsThroughAWholeMatch) {
    MatchFixture match("Gameplay", testsupport::ShippedGameOptions(1));
    Autopilot pilot(match.engine());
    LevelCensus census;
    bool sawDisabledRaft = false, sawCollectedGunman = false;
    // The cap of 14400 frames ends the loop if the match never finishes; the win assertion below
    // then fails.
    for (int frame = 0; frame < 240 * 60 && !match.stage().isLevelEnded(); ++frame) {
        pilot.Drive();
        match.Step();
        // The lists are compared on frames 0, 6, 12 and so on, while the autopilot and the match
        // still run every frame.
        if (frame % 6) continue;
        ExpectLikeASearch(census);
        for (const Enemy* raft : census.Rafts()) sawDisabledRaft |= !raft->enabled();
        for (const FloatingUnit* f : census.FloatingUnits()) sawCollectedGunman |= f->isActivated;
        // The helper's EXPECT checks do not stop the test, so this leaves at the first mismatch
        // instead of reporting it again on later frames.
        if (testing::Test::HasFailure()) return;
    }
    ASSERT_TRUE(match.stage().isGameWin());
    EXPECT_TRUE(sawDisabledRaft) << "a defeated bot raft stays listed";
    EXPECT_TRUE(sawCollectedGunman) << "a collected floating gunman stays listed";
}

TEST(LevelCensus, FollowsObjectsSwitchedOffAndTheNextLevel) {
    MatchFixture match("Gameplay", testsupport::ShippedGameOptions(1));
    LevelCensus census;
    match.Advance(0.5f);
    ExpectLikeASearch(census);
    // A copy, so that it can still be compared with the census after the objects have been
    // switched off and on.
    std::vector<Enemy*> rafts = census.Rafts();
    // The test switches off rafts[1], so at least two rafts are needed.
    ASSERT_GE(rafts.size(), 2u);
    std::vector<FloatingUnit*> floating = census.FloatingUnits();
    ASSERT_FALSE(floating.empty());

    rafts[1]->gameObject()->SetActive(false);
    floating.front()->gameObject()->SetActive(false);
    ExpectLikeASearch(census);
    EXPECT_EQ(std::count(census.Rafts().begin(), census.Rafts().end(), rafts[1]), 0);
    rafts[1]->gameObject()->SetActive(true);
    floating.front()->gameObject()->SetActive(true);
    ExpectLikeASearch(census);
    // Switching a raft back on must restore its old place in the list, not add it at the end.
    EXPECT_EQ(census.Rafts(), rafts);

    // The next level replaces the scene's objects: the census searches again.
    Autopilot pilot(match.engine());
    for (float t = 0; t < 240 && !match.stage().isLevelEnded(); t += MatchFixture::kFrame) {
        pilot.Drive();
        match.Step();
    }
    // The step to the next level goes through WinButton, so the match has to end in a win.
    ASSERT_TRUE(match.stage().isGameWin());
    match.Advance(0.1f);
    engine::GameObject::Find("WinButton")->GetComponent<engine::Button>()->Click();
    match.Advance(0.5f);
    ExpectLikeASearch(census);
    // Only the size of the old list is used here, because its pointers belong to the level that
    // was replaced.
    EXPECT_GT(census.Rafts().size(), rafts.size()) << "the second level has more bots";
}
