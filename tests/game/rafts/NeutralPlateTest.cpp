/*
 * Tests how neutral plates are taken over by the raft that touches them. A join moves the whole
 * neutral group onto the 3.5 grid of the touching raft, appends its plates to that raft, retags
 * and recolours them and rebuilds the borders. Some tests call the join directly to control
 * positions exactly; others let physics steps deliver the contact. The rest check who listens for
 * contacts and that no two plates end up on one cell.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectUtility.h"
#include "engine/math/Vec3.h"
#include "engine/render/MeshRenderer.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/ChildCollisionTrigger.h"
#include "game/combat/Enemy.h"
#include "game/combat/Unit.h"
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
    // The spawned raft brings its first plate, so the loop adds plates from 1 on, each one grid
    // step of 3.5 further east. The step in between lets the raft set itself up before it is
    // extended.
    auto* raft = match.SpawnRaft<Enemy>("NeutralRaft", west);
    raft->respawn = respawn;
    match.Step();
    for (int i = 1; i < plates; ++i) match.AddPlate(*raft, west + Vector3(3.5f * static_cast<float>(i), 0, 0));
    return raft;
}
}  // namespace

// A difference beyond 4 on an axis is brought 3.5 nearer to zero: 4.5 becomes 1 and -6 becomes
// -2.5. X is tried first and one axis at most is changed, so (4.5, 4.5) gives (1, 4.5). Exactly 4
// is not beyond the limit and stays.
TEST(NeutralPlate, OffsetSnapsOneGridStepAlongTheFirstAxisBeyondFour) {
    MatchFixture match;
    struct Case {
        Vector3 d, offset;
    };
    for (const Case& c : {Case{{4.5f, 0, 0}, {1, 0, 0}}, Case{{-4.5f, 0.2f, 1}, {-1, 0.2f, 1}}, Case{{0, 0, 5}, {0, 0, 1.5f}},
                          Case{{1, 0, -6}, {1, 0, -2.5f}}, Case{{3.5f, 0, 3.5f}, {3.5f, 0, 3.5f}}, Case{{4.5f, 0, 4.5f}, {1, 0, 4.5f}},
                          Case{{4, 0, -4}, {4, 0, -4}}}) {
        // Both points are shifted by 10 to show that the result depends on their difference and
        // not on where they lie.
        const Vector3 got = NeutralPlate::GetOffsetToCorrectPosition(c.d + Vector3(10, 0, 10), {10, 0, 10});
        EXPECT_TRUE(engine::Vec3::Distance(got, c.offset) < 1e-5f) << c.d.x << "," << c.d.z;
    }
}

TEST(NeutralPlate, TheWholeNeutralRaftJoinsBesideTheTouchingPlate) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.5f, 0, 0}, 1, 1);
    Enemy* neutral = NeutralRow(match, {0, 0, 0}, 3, false);
    // Taken before the join, which empties the neutral raft's list; the plate itself lives on in
    // the player's raft.
    Plate* west = neutral->plates.front().get();
    // The plates are 4.5 apart, so the rule shifts the row by -1 and the first neutral plate ends
    // 3.5 from the touching one.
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
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<Enemy> gone = neutral;
    match.Step();
    EXPECT_FALSE(gone);  // no respawn: the emptied raft goes away
}

namespace {
/// What a plate's borders show: sticks, crosses, ornaments and the ornaments' turns.
struct BorderState {
    std::vector<bool> shown;
    std::vector<engine::Quaternion> turns;
    bool operator==(const BorderState&) const = default;
};

// Gives one state per plate in the raft's own order, so index 0 is the plate that touches.
std::vector<BorderState> BordersOf(const Character& raft) {
    std::vector<BorderState> states;
    for (const auto& plate : raft.plates) {
        const PlateBorderBuilder& b = *plate->plateBorderBuilder;
        BorderState state;
        for (const auto* parts : {&b.borders, &b.cross, &b.piptiks})
            for (const auto& part : *parts) state.shown.push_back(part->activeSelf());
        for (const auto& ornament : b.piptiks) state.turns.push_back(ornament->transform()->rotation());
        states.push_back(std::move(state));
    }
    return states;
}
}  // namespace

// A join may rebuild just the borders it affects, but the outcome must equal a full rebuild. The
// check is that a full rebuild right after the join changes nothing.
TEST(NeutralPlate, AJoinRebuildsTheBordersItChangesAsAFullRebuildWould) {
    MatchFixture match;
    // An L of player plates whose corner touches the joining row, and a tail far from it.
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.5f, 0, 0}, 1, 1);
    // Starts at -1, which is already 3.5 from the touching plate at -4.5, so the join needs no
    // shift.
    Enemy* neutral = NeutralRow(match, {-1, 0, 0}, 2, false);
    for (const Vector3& at : {Vector3(-4.5f, 0, 3.5f), Vector3(-8, 0, 0), Vector3(-11.5f, 0, 0), Vector3(-15, 0, 0)}) match.AddPlate(*player, at);
    // Plates added by hand need this rebuild, so that the state taken next is a correct one to
    // compare with.
    player->UpdatePlateBorders();
    const std::vector<BorderState> before = BordersOf(*player);
    neutral->plates.front()->GetComponent<NeutralPlate>()->AddNeutralPlatesToCharacter(player->plates.front()->transform());
    ASSERT_EQ(player->plates.size(), 7u);
    const std::vector<BorderState> afterJoin = BordersOf(*player);
    EXPECT_NE(afterJoin[0], before[0]);  // the touching plate lost a stick
    player->UpdatePlateBorders();
    EXPECT_EQ(BordersOf(*player), afterJoin);
}

TEST(NeutralPlate, ARaftDrivingIntoNeutralPlatesTakesThemOverOnContact) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-8, 0, 0}, 1, 1);
    NeutralRow(match, {0, 0, 0}, 2);
    match.progress().SetCurrentJoystickDirection({1, 0});
    // The limit of 600 steps ends the loop if contact is not made; the assertion below then
    // reports it.
    for (int i = 0; i < 600 && player->plates.size() < 3; ++i) match.Step();
    ASSERT_EQ(player->plates.size(), 3u);
    const float x0 = player->plates[0]->transform()->position().x;
    EXPECT_NEAR(player->plates[1]->transform()->position().x - x0, 3.5f, 1e-3);
    EXPECT_NEAR(player->plates[2]->transform()->position().x - x0, 7.0f, 1e-3);
    EXPECT_NEAR(player->plates[1]->transform()->position().z, player->plates[0]->transform()->position().z, 1e-3);
}

// The neutral plate lies 4.1 from both rafts, so both touch it at once. Which one wins is left
// open, and the sums check that the plate is counted once: 1 + 1 + 1 = 3.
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
    // The raft was spawned with its respawn setting untouched, so once emptied it waits to respawn
    // and is not removed.
    EXPECT_TRUE(neutral->IsInvoking("StartRespawnDelayed"));
}

// The same gap of 4.1 makes a neutral plate join in the test above; here both plates have an
// owner, so the contact must change nothing.
TEST(NeutralPlate, OwnedPlatesIgnoreContacts) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.1f, 0, 0}, 1, 1);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {0, 0, 0}, 1, 1);
    match.Advance(0.2f);
    EXPECT_EQ(player->plates.size(), 1u);
    EXPECT_EQ(bot->plates.size(), 1u);
}

namespace {
/// Every plate listens to its trigger's enter and stay contacts exactly while it is "Neutral".
void ExpectOnlyNeutralPlatesListen(const char* when) {
    for (NeutralPlate* plate : engine::FindObjectsOfType<NeutralPlate>()) {
        // One listener and not more: a second subscription would handle the same contact twice.
        // None on an owned plate keeps rafts from taking each other's plates by touch.
        const size_t expected = plate->CompareTag("Neutral") ? 1 : 0;
        EXPECT_EQ(plate->childCollisionTrigger->OnTriggerEnterEvent.ListenerCount(), expected) << when << ": " << plate->tag();
        EXPECT_EQ(plate->childCollisionTrigger->OnTriggerStayEvent.ListenerCount(), expected) << when << ": " << plate->tag();
    }
}
}  // namespace

TEST(NeutralPlate, ADefeatedRaftsPlatesStartListeningAndJoinTheRaftTheyTouchOnTheNextStep) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {-4.1f, 0, 0}, 1, 1);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {0, 0, 0}, 1, 1);
    // Placed 20 away, out of reach, so that a plate which is neutral from the start remains to
    // compare with.
    auto* neutral = match.SpawnRaft<Enemy>("NeutralRaft", {0, 0, 20});
    match.Step();
    ExpectOnlyNeutralPlatesListen("spawned");
    ASSERT_EQ(neutral->plates.size(), 1u);
    EXPECT_TRUE(neutral->plates.front()->CompareTag("Neutral"));
    // Removing the last gunmen turns the bot's plate neutral within the call, before another step
    // runs. The plates are already touching by then, so the join has to come from a contact that
    // is still going on.
    for (Unit* u : bot->GetComponentsInChildren<Unit>()) u->MinusHP(100);
    ASSERT_TRUE(bot->plates.front()->CompareTag("Neutral"));
    ExpectOnlyNeutralPlatesListen("defeated");
    match.Step();
    ASSERT_EQ(player->plates.size(), 2u);
    EXPECT_TRUE(bot->plates.empty());
    EXPECT_TRUE(player->plates.back()->CompareTag("Player"));
    ExpectOnlyNeutralPlatesListen("taken over");
}

namespace {
/// Every plate of the raft on a grid cell of its own.
void ExpectOneCellEach(const Character& raft) {
    for (size_t i = 0; i < raft.plates.size(); ++i)
        for (size_t j = i + 1; j < raft.plates.size(); ++j)
            EXPECT_GT(engine::Vec3::Distance(raft.plates[i]->transform()->position(), raft.plates[j]->transform()->position()), 3.4f)
                << "plates " << i << " and " << j << " share a cell";
}
}  // namespace

// The usual shift is kept if it puts the touched plate on a side cell and the whole group on free
// cells. Otherwise the group goes to the nearest cell beside the touching plate where it fits, and
// to a diagonal one when the four sides are taken.
TEST(NeutralPlate, JoiningPlatesThatWouldLandOnTheRaftGoToTheNearestFreeCellBesideTheTouchingPlate) {
    struct Case {
        const char* what;
        std::vector<Vector3> held;     // the touching raft's plates; the first one touches
        std::vector<Vector3> neutral;  // the neutral raft's plates; the first one is touched
        Vector3 landing;               // where the touched plate ends up
    };
    // In the corner case both (3.5, 0, 0) and (0, 0, 3.5) are 3.5 away, and the tie goes to
    // forward. In the fifth case the shift by -1 would put the second plate on the held one at
    // (3.5, 0, 3.5), so the pair goes to z = 3.5 and z = 7 instead.
    const Case cases[] = {
        {"beside along X, as the rule has it", {{0, 0, 0}}, {{4.5f, 0, 0}}, {3.5f, 0, 0}},
        {"corner to corner: forward before right", {{0, 0, 0}}, {{3.5f, 0, 3.5f}}, {0, 0, 3.5f}},
        {"pressed together", {{0, 0, 0}}, {{2, 0, 0.5f}}, {3.5f, 0, 0}},
        {"the nearest side cell is taken", {{0, 0, 0}, {3.5f, 0, 0}}, {{3, 0, 1}}, {0, 0, 3.5f}},
        {"the rule's place is free but a second plate would land on the raft",
         {{0, 0, 0}, {3.5f, 0, 3.5f}},
         {{4.5f, 0, 0}, {4.5f, 0, 3.5f}},
         {0, 0, 3.5f}},
        {"every side cell is taken",
         {{0, 0, 0}, {0, 0, 3.5f}, {3.5f, 0, 0}, {0, 0, -3.5f}, {-3.5f, 0, 0}},
         {{1, 0, 0.5f}},
         {3.5f, 0, 3.5f}},
    };
    for (const Case& c : cases) {
        MatchFixture match;
        auto* player = match.SpawnRaft<Player>("PlayerRaft", c.held.front(), 1, 1);
        match.Step();
        for (size_t i = 1; i < c.held.size(); ++i) match.AddPlate(*player, c.held[i]);
        const Vector3 away(100, 0, 0);  // built out of reach, so no contact joins it before the call below
        Enemy* neutral = match.SpawnRaft<Enemy>("NeutralRaft", c.neutral.front() + away);
        neutral->respawn = false;
        match.Step();
        for (size_t i = 1; i < c.neutral.size(); ++i) match.AddPlate(*neutral, c.neutral[i] + away);
        // Moving the raft's transform brings its plates along. No step runs before the join, so a
        // contact cannot get in first.
        neutral->transform()->SetPosition(c.neutral.front());
        Plate* touched = neutral->plates.front().get();
        touched->GetComponent<NeutralPlate>()->AddNeutralPlatesToCharacter(player->plates.front()->transform());

        ASSERT_EQ(player->plates.size(), c.held.size() + c.neutral.size()) << c.what;
        EXPECT_TRUE(engine::Vec3::Distance(touched->transform()->position(), c.landing) < 1e-4f) << c.what;
        for (size_t i = 1; i < c.neutral.size(); ++i) {  // the joining plates move together
            // Joined plates are appended behind the held ones in their old order, so neutral plate
            // i is found at held.size() + i.
            const Vector3 moved = player->plates[c.held.size() + i]->transform()->position() - touched->transform()->position();
            EXPECT_TRUE(engine::Vec3::Distance(moved, c.neutral[i] - c.neutral.front()) < 1e-4f) << c.what;
        }
        ExpectOneCellEach(*player);
    }
}

// The overlap case reached through play: the bot's plate is nearer than a grid step when it turns
// neutral, so keeping its offset would leave two plates on one cell.
TEST(NeutralPlate, ABotDefeatedWhilePressedAgainstTheRaftJoinsBesideItNotOnIt) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 4);
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {3.45f, 0, 0.5f}, 1, 1);  // pressed against the player's
    // Without this the bot could steer away before it is defeated and the contact would be lost.
    bot->movementRadius = 0;
    match.Step();
    for (Unit* unit : bot->plates.front()->GetComponentsInChildren<Unit>()) unit->MinusHP(1000);
    for (int i = 0; i < 5 && player->plates.size() < 2; ++i) match.engine().Step(0.02f);  // the stay contact takes it over
    ASSERT_EQ(player->plates.size(), 2u);
    // The join has to push the plate out to a full grid step, although it began less than 3.5
    // away.
    EXPECT_NEAR(engine::Vec3::Distance(player->plates[0]->transform()->position(), player->plates[1]->transform()->position()), 3.5f, 1e-3);
    ExpectOneCellEach(*player);
}
