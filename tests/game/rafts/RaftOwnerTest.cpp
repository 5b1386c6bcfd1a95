/*
 * Runs short matches to check how a raft fills its plates with gunmen, lays out its grid, loses,
 * and moves. The tests spawn rafts through MatchFixture and advance time so that they get set up,
 * then act on them and compare the outcome. The number of gunmen is kept by the plates, by the
 * raft and by the stage progress, and several tests check that these agree after a spawn or a
 * death. Movement is driven through the joystick direction in the stage progress for the player
 * and through a target position for bots.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/Unit.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/ScoreText.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

namespace {
// Reads the plates' own counters, not the gunmen standing on them, so it cannot notice a counter
// that has drifted from the places.
std::vector<int> Occupancy(const Character& raft) {
    std::vector<int> counts;
    for (const auto& plate : raft.plates) counts.push_back(plate->unitsNumber());
    return counts;
}

/// Kills every gunman standing on the raft's plates with one big hit each.
void KillAllUnits(Character& raft) {
    for (const auto& plate : raft.plates)
        for (Unit* unit : plate->GetComponentsInChildren<Unit>()) unit->MinusHP(1000);
}
}  // namespace

TEST(RaftOwner, NewGunmenGoToTheLeastOccupiedPlateTiesToTheEarliest) {
    MatchFixture match;
    // The last two arguments are the starting plates and gunmen: three plates here, and nobody on
    // them.
    auto* raft = match.SpawnRaft("PlayerRaft", {0, 0, 0}, 3, 0);
    match.Step();
    ASSERT_EQ(raft->plates.size(), 3u);
    // Each row is the occupancy after one more spawn. The fourth gunman meets the tie 1,1,1 and
    // goes to the first plate; the fifth then sees 2,1,1 and goes to the second.
    const std::vector<std::vector<int>> expected = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}, {2, 2, 1}};
    for (const auto& occupancy : expected) {
        raft->SpawnNewUnit();
        EXPECT_EQ(Occupancy(*raft), occupancy);
    }
    EXPECT_EQ(raft->pistolUnits(), 5);
}

TEST(RaftOwner, AFullRaftPlacesNothingMore) {
    MatchFixture match;
    auto* raft = match.SpawnRaft("PlayerRaft", {0, 0, 0}, 1, 4);
    match.Step();
    raft->SpawnNewUnit();
    EXPECT_EQ(Occupancy(*raft), std::vector<int>{4});
    EXPECT_EQ(raft->pistolUnits(), 4);
    // Counting the unit objects too catches a gunman that was created but never given a place,
    // which the counters alone would not show.
    EXPECT_EQ(raft->plates.front()->GetComponentsInChildren<Unit>().size(), 4u);
}

TEST(RaftOwner, APlateIsFullWhenItsPlacesAreTakenWhateverItsCounterSays) {
    struct Case {
        int plates;
        std::vector<bool> taken;  // the first plate's places; its counter says 0 all the same
        int place;                // where the gunman lands on the first plate; -1: not there
        int counted;
    };
    // With all four places taken the gunman goes to the second plate, or nowhere if there is just
    // one plate, and the raft then counts 0. With one place free, he must land on exactly that
    // one, be it the last (3) or the first (0).
    for (const Case& c : {Case{2, {true, true, true, true}, -1, 1}, Case{1, {true, true, true, true}, -1, 0},
                          Case{2, {true, true, true, false}, 3, 1}, Case{2, {false, true, true, true}, 0, 1}}) {
        MatchFixture match;
        auto* raft = match.SpawnRaft("PlayerRaft", {0, 0, 0}, c.plates, 0);
        match.Step();
        Plate& first = *raft->plates.front();
        // Writes the places directly and leaves the counter at 0, so by its counter this plate
        // still looks like the least occupied one.
        first.isAliveUnit = c.taken;
        raft->SpawnNewUnit();  // would never end while the counter and the places disagreed
        EXPECT_EQ(raft->pistolUnits(), c.counted);
        const std::vector<Unit*> onFirst = first.GetComponentsInChildren<Unit>();
        if (c.place < 0) {
            EXPECT_TRUE(onFirst.empty());
            EXPECT_EQ(first.unitsNumber(), 0);
        } else {
            ASSERT_EQ(onFirst.size(), 1u);
            EXPECT_EQ(onFirst.front()->unitNumber, c.place);
        }
        if (c.plates > 1) {
            EXPECT_EQ(raft->plates[1]->unitsNumber(), c.place < 0 ? 1 : 0);
        }
    }
}

TEST(RaftOwner, GrowsOnFreeGridPlacesNextToItsPlates) {
    MatchFixture match;
    auto* raft = match.SpawnRaft("PlayerRaft", {10, 0, 5}, 6, 0);
    match.Step();
    ASSERT_EQ(raft->plates.size(), 6u);
    EXPECT_EQ(raft->platesNumber(), 6);
    // Taken from the config so that the layout checks follow the configured plate distance.
    const float step = _GameManager::GameConfig()->distanceToOtherPlate;
    for (size_t i = 0; i < raft->plates.size(); ++i) {
        const engine::Vector3 p = raft->plates[i]->transform()->position();
        bool hasNeighbour = false;
        for (size_t j = 0; j < raft->plates.size(); ++j) {
            if (i == j) continue;
            const engine::Vector3 q = raft->plates[j]->transform()->position();
            EXPECT_GT(engine::Vec3::Distance(p, q), step - 1e-3f) << "two plates share a place";
            // A neighbour is one full step away along an axis. A diagonal plate is about 1.41
            // steps away and does not count, so a plate touching the raft only at a corner fails
            // the test.
            hasNeighbour |= std::abs(engine::Vec3::Distance(p, q) - step) < 1e-3f;
        }
        EXPECT_TRUE(hasNeighbour);
        // On the raft's grid.
        EXPECT_NEAR(std::remainder(p.x - 10, step), 0, 1e-3);
        // std::remainder gives the signed distance to the nearest multiple of the step, so plates
        // on either side of the raft's origin come out near 0. With fmod, a value just below a
        // multiple would come out near a whole step.
        EXPECT_NEAR(std::remainder(p.z - 5, step), 0, 1e-3);
        EXPECT_EQ(raft->plates[i]->gameObject()->tag(), "Player");
        EXPECT_EQ(raft->plates[i]->raftIndex(), raft->raftIndex);
    }
}

TEST(RaftOwner, ThePlayersLastGunmanDyingRequestsTheLossOnce) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 2);
    match.Step();
    KillAllUnits(*raft);
    // The loss is scheduled, not immediate: the raft is already disabled here, while the failure
    // itself is checked after 1.5 seconds have passed.
    EXPECT_TRUE(match.stage().IsInvoking("FailGameDelayed"));
    EXPECT_FALSE(raft->enabled());
    match.Advance(1.5f);
    EXPECT_TRUE(match.stage().isGameFailure());
    EXPECT_EQ(raft->plates.front()->gameObject()->tag(), "Player");  // keeps plates and colours
}

TEST(RaftOwner, ABotsDefeatCountsTurnsItsPlatesNeutralAndHidesTheLabel) {
    MatchFixture match;  // level target 2
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {40, 0, 0}, 2, 1);
    match.Step();
    ASSERT_EQ(match.progress().enemyNumberToWin(), 2);
    KillAllUnits(*bot);
    // One defeat takes the target from 2 to 1, although the bot had two plates: rafts are counted,
    // not plates.
    EXPECT_EQ(match.progress().enemyNumberToWin(), 1);
    EXPECT_FALSE(bot->scoreText->gameObject()->activeSelf());
    const GameConfig& config = *_GameManager::GameConfig();
    for (const auto& plate : bot->plates) {
        EXPECT_EQ(plate->gameObject()->tag(), "Neutral");
        EXPECT_EQ(plate->unitsNumber(), 0);
        const auto* border = plate->plateBorderBuilder->borderMeshRenderers[0].get();
        // The colour is read from the plate's renderer and not from the raft's colour fields, so
        // the test fails if the plates are not repainted on defeat.
        EXPECT_EQ(border->sharedMaterials.front()->color(), engine::Color::FromColor32(config.neutralBorderColor));
    }
    EXPECT_FALSE(bot->enabled());
}

TEST(RaftOwner, NeutralRaftsStandStillWithoutLabelInNeutralColours) {
    MatchFixture match;
    // The raft is an Enemy like the bots; the prefab it is spawned from and its lack of gunmen set
    // it apart.
    auto* raft = match.SpawnRaft<Enemy>("NeutralRaft", {20, 0, 0}, 2, 0);
    match.Advance(0.5f);
    EXPECT_EQ(raft->gameObject()->tag(), "Neutral");
    EXPECT_FALSE(raft->enabled());
    EXPECT_FALSE(raft->scoreText->gameObject()->activeSelf());
    EXPECT_EQ(raft->borderColors[0], _GameManager::GameConfig()->neutralBorderColor);
    // The position is compared exactly after half a second, so even a slight drift would fail.
    EXPECT_EQ(raft->transform()->position(), engine::Vector3(20, 0, 0));
}

TEST(PlayerRaft, PushesByVelocityChangeEachPhysicsStepUntilTheLevelEnds) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 1);
    match.Step();
    raft->initPlates = 9;  // the speed rule counts initPlates, not the plates present
    match.progress().SetCurrentJoystickDirection({1, 0});
    const float before = raft->rb->velocity().x;
    // Steps the engine by 0.02 itself because a fixture frame lasts 1/60 second, which is shorter
    // than a physics step and so need not contain one.
    match.engine().Step(0.02f);  // exactly one physics step
    // Base speed 10 less 9 plates at 1/8 each is 8.875; times 0.3 that is a gain of 2.6625 for one
    // step at full deflection.
    EXPECT_NEAR(raft->rb->velocity().x - before, (10.0f - 9.0f / 8.0f) * 0.3f, 1e-4);

    match.progress().SetCurrentJoystickDirection({0, 0});
    const float coasting = raft->rb->velocity().x;
    match.engine().Step(0.02f);
    EXPECT_NEAR(raft->rb->velocity().x, coasting, 1e-4);  // no drag on the fixture raft

    match.stage().WinGameDelayed();
    // The earlier pushes were along X, so a push after the level's end would show up alone in the
    // Z velocity.
    match.progress().SetCurrentJoystickDirection({0, 1});
    match.engine().Step(0.02f);
    EXPECT_NEAR(raft->rb->velocity().z, 0, 1e-5);
}

TEST(PlayerRaft, RegistersAnnouncesTheStartAndTakesThePlayersColours) {
    MatchFixture match;
    int started = 0;
    // The listener has to be in place before the raft is spawned, or the announcement of the start
    // could be missed.
    match.stage().OnLevelStarted.AddListener([&] { ++started; });
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
    // The raft is already registered straight after spawning, before any step has run.
    EXPECT_EQ(match.progress().player(), raft);
    match.Advance(0.5f);
    // Half a second spans many frames, so a count of 1 also shows that the start is not announced
    // again.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(raft->borderColors[2], _GameManager::GameConfig()->playerBorderLightColor);
    EXPECT_EQ(raft->scoreText->text->text, "Player\nScore: 0");
}

TEST(Gunmen, DieAtTheHitThatTakesThemToZeroAndASecondHitInThatFrameCountsNothing) {
    struct Case {
        int32_t hp;  // as the template sets it
        int32_t firstHit;
    };
    // A template with no hit points at all dies at its first hit, like one whose last point goes.
    for (const Case& c : {Case{5, 5}, Case{1, 1}, Case{0, 1}, Case{-3, 1}}) {
        MatchFixture match;
        auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 2);
        match.Step();
        match.Step();  // the gunmen register
        Unit* unit = raft->plates.front()->GetComponentsInChildren<Unit>().front();
        unit->HP = c.hp;
        unit->MinusHP(c.firstHit);
        // Were this hit counted as another death, the raft would go from 2 gunmen to 0 instead of
        // 1 and the loss would be scheduled, which the checks below rule out.
        unit->MinusHP(1);  // a second bullet arriving before the end of the frame
        EXPECT_EQ(raft->pistolUnits(), 1) << "HP " << c.hp;
        EXPECT_EQ(raft->plates.front()->unitsNumber(), 1) << "HP " << c.hp;
        EXPECT_EQ(match.progress().getPlayerUnits().size(), 1u) << "HP " << c.hp;
        EXPECT_FALSE(match.stage().IsInvoking("FailGameDelayed"));
        // The Ref can be tested after the object is gone, which the raw pointer cannot. It turns
        // false once the step has destroyed the gunman.
        engine::Ref<Unit> dying = unit;
        match.Step();
        EXPECT_FALSE(dying) << "HP " << c.hp;
    }
}

TEST(Match, APlayerRaftWithGunmenWipesOutTwoWeakerBots) {
    MatchFixture match;  // level target 2
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 4);
    auto* east = match.SpawnRaft<Enemy>("BotRaft", {9, 0, 0}, 1, 1);
    auto* west = match.SpawnRaft<Enemy>("BotRaft", {-9, 0, 0}, 1, 1);
    // Starts as false, so the test passes only if the end event arrives and reports a victory.
    bool won = false;
    match.stage().OnLevelEndEvent.AddListener([&](bool victory) { won = victory; });
    match.Advance(10);
    EXPECT_TRUE(match.stage().isLevelEnded());
    EXPECT_TRUE(won);
    EXPECT_EQ(match.progress().enemyNumberToWin(), 0);
    EXPECT_EQ(east->pistolUnits() + west->pistolUnits(), 0);
    EXPECT_GT(player->pistolUnits(), 0);
    // The raft's count and the list in the stage progress are updated for the same deaths, so
    // after the fight they must still match.
    EXPECT_EQ(static_cast<size_t>(player->pistolUnits()), match.progress().getPlayerUnits().size());
    EXPECT_TRUE(match.progress().getEnemyUnits().empty());
    EXPECT_FALSE(player->enabled());  // switched off by the level end
}

TEST(PlayerRaft, GlidesOnTheSurfaceAndIsStoppedByAnotherRaft) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-10, 0, 0}, 1, 1);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {0, 0, 0}, 1, 1);
    match.Step();
    player->rb->SetDrag(12);  // as the shipped rafts: a top speed of about 12 units per second
    // The small Z part makes the raft drift sideways as well, so it does not meet the bot exactly
    // head on.
    match.progress().SetCurrentJoystickDirection({1, 0.05f});
    // 180 frames of 1/60 second are three seconds. The checks inside are assertions, so the test
    // stops at the first bad frame.
    for (int i = 0; i < 180; ++i) {
        match.Step();
        const engine::Transform& t = *player->transform();
        ASSERT_NEAR(t.position().y, 0, 1e-4) << "frame " << i;
        ASSERT_TRUE(engine::Quat::Equals(t.rotation(), engine::Quat::identity())) << "frame " << i;
        // The decks are 3.4 wide. The bot steps back to its post by moving its transform, so pressed
        // together the two sink into each other a little before the contact pushes them apart; never through.
        ASSERT_LT(t.position().x, bot->transform()->position().x - 2.5f) << "frame " << i;
    }
    // Without this, a raft that never left x = -10 would pass all the checks in the loop.
    EXPECT_GT(player->transform()->position().x, -5);  // it did get there
}

TEST(RaftSpeed, ShrinksWithThePlatesCountedDownToATenthOfTheBase) {
    struct Case {
        int plates;
        float botSpeed;    // bots move at half the base speed of 10
        float playerPush;  // per physics step at full deflection: the factor times 0.3
    };
    // Each plate counted takes 1/8 off both; past 40 (bots) and 80 (player) plates the floor holds.
    for (const Case& c : {Case{1, 5 - 1 / 8.0f, (10 - 1 / 8.0f) * 0.3f}, Case{32, 1, 6 * 0.3f}, Case{40, 0.5f, 5 * 0.3f},
                          Case{80, 0.5f, 1 * 0.3f}, Case{500, 0.5f, 1 * 0.3f}}) {
        MatchFixture match;
        auto* player = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 1);
        auto* bot = match.SpawnRaft<Enemy>("BotRaft", {30, 0, 0}, 1, 1);
        match.Step();
        // Changes just the number the speed rule reads; both rafts were set up with one plate.
        player->initPlates = bot->initPlates = c.plates;
        // The target lies 60 units away along X, so one frame's movement goes entirely into X and
        // cannot reach it.
        bot->targetPos = {90, 0, 0};
        const engine::Vector3 before = bot->transform()->position();
        match.Step();
        // A frame lasts 1/60 second: with one plate the bot moves 4.875 / 60, about 0.081 units.
        EXPECT_NEAR(bot->transform()->position().x - before.x, c.botSpeed / 60, 1e-5) << c.plates << " plates";

        match.progress().SetCurrentJoystickDirection({1, 0});
        const float velocity = player->rb->velocity().x;
        match.engine().Step(0.02f);  // exactly one physics step
        EXPECT_NEAR(player->rb->velocity().x - velocity, c.playerPush, 1e-4) << c.plates << " plates";
    }
}
