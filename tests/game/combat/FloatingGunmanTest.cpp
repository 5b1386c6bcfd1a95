/*
 * Follows a gunman floating in the water from contact with a raft to its collection and possible
 * return. Each test spawns a raft, steps the match so it is set up, places the floating unit
 * within reach and lets physics report the contact. Results are read from the raft's counts per
 * kind, the plate's occupancy and the floating unit's own visibility and collider.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/math/Quat.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"
#include "tests/support/MatchFixture.h"

using engine::Vector3;
using testsupport::MatchFixture;

namespace {
// The kind is part of the prefab path, so it must match a floating prefab's name exactly. The
// respawn flag is set on the new instance only, leaving the loaded prefab unchanged for later
// calls.
FloatingUnit* Floating(MatchFixture& match, const std::string& kind, const Vector3& at, bool respawn = true) {
    engine::GameObject* prefab = match.engine().assets().LoadPrefab("prefabs/floating/Floating" + kind + ".prefab.json");
    auto* unit = engine::Instantiate(prefab->GetComponent<FloatingUnit>(), at, engine::Quat::identity());
    unit->respawn = respawn;
    return unit;
}
}  // namespace

TEST(FloatingGunman, TwoPlatesTouchingInOneStepGiveOneGunmanOfItsKind) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 1);
    match.Step();
    match.AddPlate(*player, {3.5f, 0, 0});
    // At x = 1.75 it is equally far from the plates at 0 and 3.5, so both touch it in the same
    // step and could each claim it.
    Floating(match, "Rifle", {1.75f, 0, 0});  // between the two plates
    match.Advance(0.1f);
    EXPECT_EQ(player->rifleUnits(), 1);
    EXPECT_EQ(player->pistolUnits(), 1);
    // The first plate already holds the starting pistol gunman and the added one is empty, so the
    // newcomer goes to the second.
    EXPECT_EQ(player->plates[1]->unitsNumber(), 1);  // the least occupied plate
}

TEST(FloatingGunman, AFullRaftLeavesItInTheWater) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 4);
    match.Step();
    FloatingUnit* floating = Floating(match, "Pistol", {1, 0, 0});
    match.Advance(0.5f);
    // One plate holds at most four gunmen, so the raft was full before the contact and the count
    // must not move.
    EXPECT_EQ(player->pistolUnits(), 4);
    EXPECT_TRUE(floating->floatingUnit->activeSelf());
    EXPECT_TRUE(floating->capsuleCollider->enabled());
    EXPECT_FALSE(floating->isActivated);  // accepts contacts again after 0.2 s
}

TEST(FloatingGunman, AKindThePlateHasNoTemplateForIsNeitherPlacedNorCounted) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 1);
    match.Step();
    player->plates.front()->unitPrefabs[1] = nullptr;  // no "Rifle" template
    FloatingUnit* floating = Floating(match, "Rifle", {1, 0, 0});
    match.Advance(0.5f);
    EXPECT_EQ(player->rifleUnits(), 0);  // no gunman that does not exist: the raft can still be defeated
    // The one occupant is the starting pistol gunman, so the failed pick-up has not used up a
    // place on the plate.
    EXPECT_EQ(player->plates.front()->unitsNumber(), 1);
    EXPECT_TRUE(floating->floatingUnit->activeSelf());
}

TEST(FloatingGunman, BotsCollectToo) {
    MatchFixture match;
    auto* bot = match.SpawnRaft<Enemy>("BotRaft", {30, 0, 0}, 1, 1);
    match.Step();
    Floating(match, "Minigun", {31, 0, 0});
    match.Advance(0.1f);
    EXPECT_EQ(bot->minigunUnits(), 1);
}

TEST(FloatingGunman, ReturnsAfterItsTimeOnceThePlayerIsFar) {
    MatchFixture match;
    auto* player = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 1);
    match.Step();
    FloatingUnit* floating = Floating(match, "Pistol", {1, 0, 0});
    match.Advance(0.1f);
    ASSERT_EQ(player->pistolUnits(), 2);
    // Collection hides the body and switches the collider off but keeps the object itself, which
    // has to survive to time its return.
    EXPECT_FALSE(floating->floatingUnit->activeSelf());
    EXPECT_FALSE(floating->capsuleCollider->enabled());
    player->transform()->SetPosition({15, 0, 0});  // near (within 20): stays away
    // The respawn time has passed by now, so only the player's distance of 14 units still holds
    // the return back.
    match.Advance(_GameManager::GameConfig()->floatingUnitsRespawnTime + 3);
    EXPECT_FALSE(floating->floatingUnit->activeSelf());
    player->transform()->SetPosition({40, 0, 0});
    // At 39 units the player is far enough, and the return follows within 0.6 seconds without a
    // second full wait.
    match.Advance(0.6f);
    EXPECT_TRUE(floating->floatingUnit->activeSelf());
    EXPECT_TRUE(floating->capsuleCollider->enabled());
    EXPECT_FALSE(floating->isActivated);
}

TEST(FloatingGunman, WithoutRespawnItIsDestroyedOnCollection) {
    MatchFixture match;
    match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 1);
    match.Step();
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards where a plain
    // pointer would dangle.
    engine::Ref<FloatingUnit> floating = Floating(match, "Pistol", {1, 0, 0}, false);
    match.Advance(0.1f);
    EXPECT_FALSE(floating);
}
