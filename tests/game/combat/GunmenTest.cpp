/*
 * Tests gunmen and their bullets: target search, firing rhythm, aiming, damage, colouring and
 * their places on a plate. Search and shooting are tried on units standing alone and tagged for a
 * side, while hit points, counts and colours that concern a raft use a spawned one. A unit enters
 * its side's registry on its first step, so tests step the match before relying on a search. Many
 * checks then set fields directly and advance a known number of frames.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Bullet.h"
#include "game/combat/Enemy.h"
#include "game/combat/Unit.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"
#include "tests/support/MatchFixture.h"

using engine::GameObject;
using testsupport::MatchFixture;

namespace {
/// A gunman standing on its own (no raft), tagged for a side, at a position.
Unit* LoneUnit(MatchFixture& match, const std::string& tag, const engine::Vector3& at) {
    GameObject* prefab = match.engine().assets().LoadPrefab("prefabs/units/Pistol.prefab.json");
    GameObject* o = engine::Instantiate(prefab, at, engine::Quat::identity());
    // The tag decides which side the unit registers with, so it has to be set before the first
    // step.
    o->SetTag(tag);
    return o->GetComponent<Unit>();
}

size_t Bullets() { return engine::FindObjectsOfType<Bullet>().size(); }
}  // namespace

TEST(Gunmen, TargetSearchTakesTheNearestStrictlyInsideTheRadiusEarliestOnTies) {
    MatchFixture match;
    Unit* shooter = LoneUnit(match, "Player", {0, 0, 0});
    // With no target, the unit's own frame step stays off until a search finds one.
    match.Step();  // registers, starts searching, switches its frame step off
    EXPECT_EQ(match.progress().getPlayerUnits(), std::vector<Unit*>{shooter});
    EXPECT_FALSE(shooter->enabled());

    shooter->ProximityCheck();  // empty opposing registry
    EXPECT_FALSE(shooter->focusedUnit);
    EXPECT_EQ(shooter->shotTimer, 0);
    EXPECT_FALSE(shooter->animator->GetBool("isShoting"));

    // The firing radius is 12 and the comparison is strict, so a unit exactly 12 away does not
    // count.
    Unit* atRadius = LoneUnit(match, "Enemy", {12, 0, 0});
    match.Step();
    shooter->ProximityCheck();
    EXPECT_FALSE(shooter->focusedUnit) << "exactly at the radius is out of range";
    EXPECT_FALSE(shooter->enabled());

    Unit* first = LoneUnit(match, "Enemy", {0, 0, 11});
    Unit* second = LoneUnit(match, "Enemy", {0, 0, -11});
    match.Step();
    shooter->ProximityCheck();
    // Both new enemies are 11 away; a later one at the same distance does not replace the earlier
    // find.
    EXPECT_EQ(shooter->focusedUnit.get(), first);
    EXPECT_TRUE(shooter->enabled());
    (void)atRadius;
    (void)second;
}

TEST(Gunmen, BotsNeverTargetEachOther) {
    MatchFixture match;
    Unit* a = LoneUnit(match, "Enemy", {0, 0, 0});
    LoneUnit(match, "Enemy", {1, 0, 0});
    // The two stand one unit apart, so only their shared side keeps them from shooting.
    match.Advance(0.5f);
    EXPECT_FALSE(a->focusedUnit);
    EXPECT_EQ(Bullets(), 0u);
}

TEST(Gunmen, ShotsAreSpacedByTheIntervalPlusOneFrame) {
    MatchFixture match;
    Unit* shooter = LoneUnit(match, "Player", {0, 0, 0});
    Unit* target = LoneUnit(match, "Enemy", {0, 0, 100});  // out of range: no shots back
    // Enough hit points to outlast the shots, since a dead target would end the firing being
    // timed.
    target->HP = 1000;
    // The target is 100 away, far outside the usual radius, so the shooter's reach is widened.
    shooter->firingRadius = 200;
    match.Step();
    std::vector<int64_t> shotFrames;
    size_t seen = 0;
    // The frame limit ends the loop if shots stay out; the assertion below then reports how many
    // were seen.
    for (int frame = 0; frame < 200 && shotFrames.size() < 3; ++frame) {
        match.Step();
        size_t now = Bullets();
        // Bullets take two seconds to arrive, so each new one is a shot.
        if (now > seen) shotFrames.push_back(match.engine().time().frameCount);
        // Keeps the highest count so far. Three shots take about 62 frames, well under the
        // bullets' flight time, so none lands during the count and hides a new one.
        seen = std::max(seen, now);
    }
    ASSERT_EQ(shotFrames.size(), 3u);
    // 0.5 s at 1/60 s frames: the timer reaches zero after 30 frames, and the next frame fires.
    EXPECT_EQ(shotFrames[1] - shotFrames[0], 31);
    EXPECT_EQ(shotFrames[2] - shotFrames[1], 31);
    EXPECT_TRUE(shooter->animator->GetBool("isShoting"));
    target->transform()->SetPosition({0, 0, 1000});  // out of reach: the next search stops the shooting
    match.Advance(0.2f);
    EXPECT_FALSE(shooter->animator->GetBool("isShoting"));
    EXPECT_FALSE(shooter->focusedUnit);
}

TEST(Gunmen, TurnsAwayFromTheTargetPlusTheKindsYawOffset) {
    MatchFixture match;
    Unit* shooter = LoneUnit(match, "Player", {0, 0, 0});
    LoneUnit(match, "Enemy", {0, 0, 5})->HP = 1000;
    // The target is straight ahead at yaw 0, so facing away from it is 180. The kinds add their
    // offsets to that: none for the pistol, 80 for the rifle (260) and -89 for the minigun (91).
    for (const auto& [kind, yaw] : std::vector<std::pair<std::string, float>>{{"Pistol", 180}, {"Rifle", 260}, {"Minigun", 91}}) {
        // The offset is looked up by kind name while aiming, so changing the name on the same unit
        // is enough.
        shooter->unitTypeName = kind;
        match.Advance(0.2f);
        EXPECT_NEAR(shooter->transform()->eulerAngles().y, yaw, 1e-2) << kind;
    }
}

TEST(Gunmen, BulletsHomeArriveWithoutOvershootAndTheFifthHitKills) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 1);
    match.Step();
    Unit* victim = raft->plates.front()->GetComponentsInChildren<Unit>().front();
    const engine::Vector3 start = victim->transform()->position() + engine::Vector3(0, 0, 30);
    for (int hit = 1; hit <= 5; ++hit) {
        GameObject* bulletPrefab = match.engine().assets().LoadPrefab("prefabs/bullets/PistolBullet.prefab.json");
        auto* bullet = engine::Instantiate(bulletPrefab->GetComponent<Bullet>(), start, engine::Quat::identity());
        bullet->SetTarget(victim);
        engine::Ref<Bullet> flying = bullet;
        // Runs until the bullet removes itself on arrival, which empties the Ref.
        while (flying) {
            const float before = engine::Vec3::Distance(flying->transform()->position(), victim->transform()->position());
            match.Step();
            if (flying) {
                // The victim stands still, so a distance that grows from one frame to the next
                // would mean the bullet flew past it.
                EXPECT_LE(engine::Vec3::Distance(flying->transform()->position(), victim->transform()->position()), before);
            }
        }
        // The fifth hit takes the last hit point and the victim may then be gone, so its HP is
        // read only after the first four.
        if (hit < 5) {
            EXPECT_EQ(victim->HP, 5 - hit);
        }
    }
    match.Step();
    // A death has to be reflected everywhere at once: the object under the plate, the side's
    // registry, the plate's occupancy and the raft's count for the kind.
    EXPECT_EQ(raft->plates.front()->GetComponentsInChildren<Unit>().size(), 0u);
    EXPECT_TRUE(match.progress().getPlayerUnits().empty());
    EXPECT_EQ(raft->plates.front()->unitsNumber(), 0);
    EXPECT_EQ(raft->pistolUnits(), 0);
}

TEST(Gunmen, ABulletWhoseTargetDiedFliesToTheLastPositionAndHarmsNobody) {
    MatchFixture match;
    Unit* victim = LoneUnit(match, "Enemy", {0, 0, 10});
    Unit* bystander = LoneUnit(match, "Enemy", {0, 0, 10.5f});
    match.Step();
    GameObject* bulletPrefab = match.engine().assets().LoadPrefab("prefabs/bullets/PistolBullet.prefab.json");
    auto* bullet = engine::Instantiate(bulletPrefab->GetComponent<Bullet>(), engine::Vector3(0, 0, 0), engine::Quat::identity());
    bullet->SetTarget(victim);
    engine::Ref<Bullet> flying = bullet;
    // One frame with the target alive gets the bullet under way before its target disappears.
    match.Step();
    engine::Destroy(victim->gameObject());
    match.Advance(1);
    EXPECT_FALSE(flying);
    // The bystander stands half a unit behind the spot where the bullet ends, so arrival there
    // must not deal damage by nearness.
    EXPECT_EQ(bystander->HP, 5);
}

TEST(Gunmen, ColourTheirBodiesInTheRaftsLightColourWithFullAlpha) {
    MatchFixture match;
    // Starts with no gunmen, so the one spawned below is created after the colour has been
    // changed.
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 0);
    match.Step();
    raft->borderColors[2].a = 10;
    raft->SpawnNewUnit();
    Unit* unit = raft->plates.front()->GetComponentsInChildren<Unit>().front();
    // Spawning forces the alpha of the raft's own colour entry to 255, which is why the expected
    // colour is taken only after it.
    EXPECT_EQ(raft->borderColors[2].a, 255);
    const engine::Color expected = engine::Color::FromColor32(raft->borderColors[2]);
    EXPECT_EQ(unit->skinnedMeshRenderer->material()->color(), expected);
    // The shared template material is left alone.
    GameObject* prefab = match.engine().assets().LoadPrefab("prefabs/units/Pistol.prefab.json");
    EXPECT_NE(prefab->GetComponent<Unit>()->skinnedMeshRenderer->sharedMaterial()->color(), expected);
}

TEST(Gunmen, APlateFreesThePlaceOfADeadGunmanAndFillsTheRemainingOne) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0}, 1, 4);
    match.Step();
    Plate& plate = *raft->plates.front();
    Unit* onTwo = nullptr;
    for (Unit* u : plate.GetComponentsInChildren<Unit>())
        if (u->unitNumber == 2) onTwo = u;
    ASSERT_NE(onTwo, nullptr);
    // Exactly the five hit points of a fresh gunman. The plate's count drops within the call,
    // before the next frame.
    onTwo->MinusHP(5);
    EXPECT_EQ(plate.unitsNumber(), 3);
    // Lets the dead gunman's object go, so the searches through the plate's children below meet
    // only living ones.
    match.Step();
    raft->SpawnNewUnit();
    for (Unit* u : plate.GetComponentsInChildren<Unit>()) {
        if (u->unitNumber == 2) {
            // The replacement must stand at the fixed local spot that belongs to number 2, not at
            // the next spot in order.
            EXPECT_EQ(u->transform()->localPosition(), engine::Vector3(-0.8f, 0.34f, -0.8f));
        }
    }
    EXPECT_EQ(plate.unitsNumber(), 4);
}
