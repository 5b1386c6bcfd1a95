/*
 * Checks that raycasts and box overlaps return the right colliders, in the right order and at the
 * right distance. The Lane fixture lays out a row of boxes for the filter tests; the other tests
 * build a small scene of their own in a fresh engine. Many of them move, add or enable something
 * and query at once, without a step, because queries must see the scene as code left it. Probes
 * are often tiny boxes that ask what covers one spot, paired with a second probe at the old spot
 * to show that nothing stayed behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Quat.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::Vector3;
using physicstest::AddBox;
using physicstest::AddFloatingBody;
using physicstest::Names;
using physicstest::Spawn;

namespace {

// Keeps the order of the hits, so comparing the result with a list also checks the sorting by
// distance. Each hit must have a collider.
std::vector<std::string> HitNames(const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->name());
    return names;
}

/// Unit boxes along +Z, created far to near: "far" (layer 3) at 10, "zone" (trigger) at 7.5,
/// "near" at 5, "ignored" (layer 2) at 2.5.
struct Lane : ::testing::Test {
    // As a member, the engine exists before the constructor body spawns the boxes into it.
    engine::Engine eng{testsupport::TestOptions()};
    Lane() {
        AddBox(Spawn("far", {0, 0, 10}))->gameObject()->SetLayer(3);
        AddBox(Spawn("zone", {0, 0, 7.5f}), {1, 1, 1}, true);
        AddBox(Spawn("near", {0, 0, 5}));
        AddBox(Spawn("ignored", {0, 0, 2.5f}))->gameObject()->SetLayer(2);
    }
    // The query box reaches from z = 0 to z = 12 (6 plus or minus 6) and so contains all four
    // boxes, the farthest of which ends at 10.5. What is missing from the result was therefore
    // filtered out, not missed.
    static std::vector<std::string> Everything(int mask, QueryTriggerInteraction q) {
        return Names(Physics::OverlapBox({0, 0, 6}, {1, 1, 6}, {1, 0, 0, 0}, mask, q));
    }
    // The ray starts in front of the first box, which begins at z = 2, and runs without a limit
    // through the centres of all four.
    static std::vector<std::string> AlongLane(int mask, QueryTriggerInteraction q) {
        return HitNames(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity, mask, q));
    }
};

}  // namespace

// Runs an overlap and a raycast with the same mask and trigger setting, so that the two kinds of
// query cannot drift apart in what they filter.
TEST_F(Lane, LayerMasksAndTriggerSettingsFilterBothQueries) {
    using Q = QueryTriggerInteraction;
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        int mask;
        Q triggers;
        // Matters only where the case passes UseGlobal. The two "per call" cases set it to the
        // opposite of what the call asks for, to show that the call wins.
        bool globalHitsTriggers;
        V overlap;  // creation order
        V ray;      // nearest first
    };
    // The default mask leaves out layer 2, which is why "ignored" turns up only in the "every
    // layer" case.
    const int all = Physics::kDefaultRaycastLayers;
    const Case cases[] = {
        {"defaults", all, Q::UseGlobal, true, {"far", "zone", "near"}, {"near", "zone", "far"}},
        {"layer 3 only", 1 << 3, Q::UseGlobal, true, {"far"}, {"far"}},
        {"every layer", Physics::kAllLayers, Q::UseGlobal, true, {"far", "zone", "near", "ignored"}, {"ignored", "near", "zone", "far"}},
        {"global off", all, Q::UseGlobal, false, {"far", "near"}, {"near", "far"}},
        {"per call on", all, Q::Collide, false, {"far", "zone", "near"}, {"near", "zone", "far"}},
        {"per call off", all, Q::Ignore, true, {"far", "near"}, {"near", "far"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's engine, so each one sets the switch instead of relying on
        // what the case before left.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        EXPECT_EQ(Everything(c.mask, c.triggers), c.overlap);
        EXPECT_EQ(AlongLane(c.mask, c.triggers), c.ray);
    }
}

TEST_F(Lane, RaycastReportsTheNearestHitAndRespectsMaxDistance) {
    engine::RaycastHit hit;
    // "ignored" stands nearer, at 2.5, but the default mask skips it. The first hit is the front
    // face of "near", at 5 - 0.5 = 4.5, with its normal pointing back at the ray.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_EQ(hit.transform, hit.collider->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // 4.4 ends the ray 0.1 short of that face, so there must be no hit at all.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 4.4f));
    EXPECT_EQ(AlongLane(Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore), (std::vector<std::string>{"near", "far"}));
}

TEST_F(Lane, QueriesSeeObjectsMovedOrSpawnedThisFrame) {
    // The step comes first so that the move below changes a box the simulation has already seen.
    // No step follows, so the queries themselves have to pick up the changes.
    eng.Step(0.02f);
    GameObject::Find("near")->transform()->SetPosition({0, 0, 20});
    EXPECT_EQ(AlongLane(Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore), (std::vector<std::string>{"far", "near"}));

    auto* body = AddFloatingBody(Spawn("raft", {0, 0, 3}));
    // The position is relative to the raft, so the plate's centre is at z = 3, ahead of "far" at
    // 10. The hit must name the plate as collider but the raft's body as rigidbody.
    AddBox(Spawn("plate", {0, 0, 0}, body->gameObject()));
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->name(), "plate");
    EXPECT_EQ(hit.rigidbody, body);

    body->transform()->SetPosition({5, 0, 3});  // a body moved by code, before any step
    EXPECT_EQ(Names(Physics::OverlapBox({5, 0, 3}, {0.1f, 0.1f, 0.1f})), std::vector<std::string>{"plate"});
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 3}, {0.1f, 0.1f, 0.1f}).empty());
}

// A parent that held no collider when it last moved: a collider that comes below it later (added,
// re-parented under it, enabled) must still follow its next move, whether a query looked between or not.
TEST(QueryCollidersBelowAMovingParent, FollowItWhenTheyCameAfterItsLastMove) {
    struct Case {
        const char* name;
        // Gives `below`, a child of the moving parent, a collider that takes part in queries.
        std::function<void(GameObject& below)> bring;
        // When false, the parent moves straight after the change, so no query has had a chance to
        // bring the new collider up to date first.
        bool queryBeforeTheMove = true;
    };
    const Case cases[] = {
        {"added", [](GameObject& below) { AddBox(Spawn("box", {0, 0, 0}, &below)); }},
        {"re-parented under it",
         [](GameObject& below) {
             // The probe at x = 30 proves that the box is already known to physics in its old
             // place before it changes parent.
             GameObject* box = Spawn("box", {30, 0, 0});
             AddBox(box);
             EXPECT_EQ(Names(Physics::OverlapBox({30, 0, 0}, {0.1f, 0.1f, 0.1f})), std::vector<std::string>{"box"});
             box->transform()->SetParent(below.transform(), false);
             box->transform()->SetLocalPosition({0, 0, 0});
         }},
        {"enabled", [](GameObject& below) { below.transform()->GetChild(0)->GetComponent<engine::BoxCollider>()->SetEnabled(true); }},
        {"added, moved at once", [](GameObject& below) { AddBox(Spawn("box", {0, 0, 0}, &below)); }, false},
        {"enabled, moved at once",
         [](GameObject& below) { below.transform()->GetChild(0)->GetComponent<engine::BoxCollider>()->SetEnabled(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng{testsupport::TestOptions()};
        GameObject* parent = Spawn("parent", {0, 0, 0});
        GameObject* below = Spawn("below", {0, 0, 0}, parent);
        AddBox(Spawn("box", {0, 0, 0}, below))->SetEnabled(false);  // what "enabled" turns on
        // `below` and its box follow to x = 10 through the hierarchy, but the box is disabled, so
        // the probe there must find nothing.
        parent->transform()->SetPosition({10, 0, 0});
        eng.Step(0.02f);  // the move is taken while nothing below the parent takes part
        EXPECT_TRUE(Physics::OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}).empty());

        // In the "added" and "re-parented" cases the disabled box stays behind as a second "box".
        // Expecting exactly one name also shows that it is still left out.
        c.bring(*below);
        if (c.queryBeforeTheMove) {
            EXPECT_EQ(Names(Physics::OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f})), std::vector<std::string>{"box"});
        }
        parent->transform()->SetPosition({20, 0, 0});
        EXPECT_EQ(Names(Physics::OverlapBox({20, 0, 0}, {0.1f, 0.1f, 0.1f})), std::vector<std::string>{"box"});
        EXPECT_TRUE(Physics::OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}).empty());
        // The second move has a step before and after it, to show that the collider keeps
        // following and did not merely catch up once.
        eng.Step(0.02f);
        parent->transform()->SetPosition({-20, 0, 0});
        eng.Step(0.02f);
        EXPECT_EQ(Names(Physics::OverlapBox({-20, 0, 0}, {0.1f, 0.1f, 0.1f})), std::vector<std::string>{"box"});
    }
}

TEST(ColliderBounds, FollowTheObjectsScaleAndPose) {
    engine::Engine eng(testsupport::TestOptions());
    GameObject* o = Spawn("box", {1, 2, 3});
    o->transform()->SetLocalScale({2, 1, 1});
    auto* box = AddBox(o, {1, 2, 3});
    box->SetCenter({0.5f, 0, 0});
    // Read without a step in between. The centre offset is scaled with the object: x = 1 + 0.5 * 2
    // = 2. Extents are half of size times scale: 1 * 2 / 2 = 1, 2 / 2 = 1 and 3 / 2 = 1.5.
    const engine::Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-4f);
    EXPECT_NEAR(b.extents.x, 1, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1.5f, 1e-4f);
}

// Fires a ray along +Z at one shape per case and infers the shape's real size from where it is
// hit.
TEST(ColliderShapes, UseTheirSizeCentreDirectionAndTheObjectsScale) {
    struct Case {
        const char* name;
        Vector3 scale;
        std::function<void(GameObject*)> add;
        float expectedDistance;  // along +Z from the origin to the shape around (0, 0, 5)
    };
    // The distance is 5 minus the shape's reach towards the ray. The scaled box is 2 * 1.5 = 3
    // deep, giving 5 - 1.5 = 3.5. The centre at -1 puts the unit box at 4 and its face at 3.5. The
    // sphere's radius of 0.5 is doubled by the x scale, although the ray runs along z, giving 5 -
    // 1 = 4.
    const Case cases[] = {
        {"scaled box", {1, 1, 1.5f}, [](GameObject* o) { AddBox(o, {1, 1, 2}); }, 3.5f},
        {"box centre", {1, 1, 1}, [](GameObject* o) { AddBox(o)->SetCenter({0, 0, -1}); }, 3.5f},
        {"sphere takes the largest scale", {2, 1, 1}, [](GameObject* o) { o->AddComponent<engine::SphereCollider>(); }, 4},
        {"capsule along Z", {1, 1, 2},
         [](GameObject* o) {
             // Direction 2 lays the height along z, where the scale doubles it: 3 * 2 = 6, half of
             // which is 3, so the tip is at 5 - 3 = 2.
             auto* c = o->AddComponent<engine::CapsuleCollider>();
             c->SetHeight(3);
             c->SetDirection(2);
         },
         2},
        {"capsule along X", {1, 1, 3},
         [](GameObject* o) {
             // Direction 0 turns the capsule's side to the ray, so the radius counts and not the
             // height: 0.5 * 3 = 1.5, and 5 - 1.5 = 3.5.
             auto* c = o->AddComponent<engine::CapsuleCollider>();
             c->SetHeight(3);
             c->SetDirection(0);
         },
         3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case keeps the previous shape out of the ray's way.
        engine::Engine eng(testsupport::TestOptions());
        GameObject* o = Spawn("shape", {0, 0, 5});
        o->transform()->SetLocalScale(c.scale);
        c.add(o);
        engine::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
    }
}

TEST(OverlapBox, BoxesAgainstBoxesAreExactAtEdgesAndCorners) {
    struct Case {
        const char* name;
        Vector3 center;
        Vector3 eulerDegrees;
        bool hits;
        // Comes last with a default so that only the two plank cases need to name it.
        Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    };
    // A unit box at the origin, queried with unit boxes and with a thin plank whose axis runs along
    // x + 2z = c: the plank's point nearest to the box's centre lies outside the box, yet its edge
    // (at c - 0.2236) cuts the box's corner (at 1.5) while c < 1.7236.
    const Vector3 plank{3, 0.1f, 0.1f};
    const Vector3 plankTurn{0, 26.565f, 0};  // its long axis along (2, 0, -1)
    // Touching counts as a hit, and a gap of 0.001 does not. For the planks, the centre (1, 0, 2)
    // * c / 5 gives x + 2z = c. With c = 1.6 the edge is at 1.6 - 0.2236 = 1.376, inside the
    // corner at 1.5; with c = 1.75 it is at 1.526, just past it.
    const Case cases[] = {
        {"deep overlap", {0.5f, 0.2f, 0}, {0, 30, 0}, true},
        {"a sliver of overlap", {0.9995f, 0, 0}, {0, 0, 0}, true},
        {"plank across a corner", Vector3(1, 0, 2) * (1.6f / 5), plankTurn, true, plank},
        {"plank past a corner", Vector3(1, 0, 2) * (1.75f / 5), plankTurn, false, plank},
        {"faces touching", {1, 0, 0}, {0, 0, 0}, true},
        {"faces a hair apart", {1.001f, 0, 0}, {0, 0, 0}, false},
        {"edges touching", {1, 0, 1}, {0, 0, 0}, true},  // a convex distance with rounded edges misses this
        {"edges a hair apart", {1.001f, 0, 1.001f}, {0, 0, 0}, false},
        {"corners touching", {1, 1, 1}, {0, 0, 0}, true},
        {"turned corner poking into a face", {1.2f, 0, 0}, {0, 45, 0}, true},    // reaches 0.5 + 0.707
        {"turned corner short of a face", {1.25f, 0, 0}, {0, 45, 0}, false},
        {"turned edge across an edge", {1.2f, 0, 1.2f}, {0, 45, 0}, false},      // the corner is at 1.2 - 0.707 on the diagonal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng{testsupport::TestOptions()};
        AddBox(Spawn("box", {0, 0, 0}));
        const auto found = Physics::OverlapBox(c.center, c.halfExtents, engine::Quat::Euler(c.eulerDegrees));
        EXPECT_EQ(!found.empty(), c.hits);
    }
}

// A trigger riding a body is found by queries where the body has carried it, and no longer where it was,
// the step after the body moved, however many steps it moved without a query in between.
TEST(RidingTrigger, QueriesFindItWhereItsBodyCarriedIt) {
    using Q = QueryTriggerInteraction;
    // At 10 units per second a step carries the boat 0.2, so it ends near x = 2 or x = 8. No query
    // runs inside the loop, so the sensor's position has to stay right without one.
    for (const int steps : {10, 40}) {
        SCOPED_TRACE(steps);
        engine::Engine eng{testsupport::TestOptions()};
        engine::Rigidbody* boat = AddFloatingBody(Spawn("boat", {0, 0, 0}));
        AddBox(Spawn("sensor", {0, 0, 0}, boat->gameObject()), {1, 1, 1}, true);
        boat->SetVelocity({10, 0, 0});
        for (int i = 0; i < steps; ++i) eng.Step(0.02f);
        const float x = boat->transform()->position().x;
        // The sensor reaches 0.5 from its centre and the probe 0.1, so beyond 0.6 the probe at 0
        // must come back empty. This guard keeps that check meaningful.
        ASSERT_GT(x, 1.5f);
        // The full mask and Collide make the result independent of layers and of the global
        // trigger setting.
        const auto overlapAt = [](float at) { return Names(Physics::OverlapBox({at, 0, 0}, {0.1f, 0.1f, 0.1f}, {1, 0, 0, 0}, ~0, Q::Collide)); };
        EXPECT_EQ(overlapAt(x), std::vector<std::string>{"sensor"});
        EXPECT_TRUE(overlapAt(0).empty());
        const auto down = [](float at) { return HitNames(Physics::RaycastAll(Ray({at, 5, 0}, {0, -1, 0}), Physics::kInfinity, ~0, Q::Collide)); };
        EXPECT_EQ(down(x), std::vector<std::string>{"sensor"});
        EXPECT_TRUE(down(0).empty());
    }
}

// A trigger with no body, moved by code every frame while nothing listens to triggers (a bobbing
// pick-up): queries find it where it is now, whether a step came after the last move or not.
TEST(StaticTrigger, QueriesFindItWhereCodeLastMovedIt) {
    using Q = QueryTriggerInteraction;
    engine::Engine eng{testsupport::TestOptions()};
    GameObject* pickUp = Spawn("pickUp", {0, 0, 0});
    AddBox(pickUp, {1, 1, 1}, true);
    const auto overlapAt = [](float x) { return Names(Physics::OverlapBox({x, 0, 0}, {0.1f, 0.1f, 0.1f}, {1, 0, 0, 0}, ~0, Q::Collide)); };
    const auto down = [](float x) { return HitNames(Physics::RaycastAll(Ray({x, 5, 0}, {0, -1, 0}), Physics::kInfinity, ~0, Q::Collide)); };
    float x = 0;
    // The order mixes the transitions: a stepped move after a stepped one, an unstepped move after
    // a stepped one, the reverse, and two unstepped moves in a row.
    for (const bool stepAfterMove : {true, true, false, true, false, false}) {
        const float before = x;
        // Moves of 3 are well above the 0.6 at which box and probe still meet, so the old and the
        // new place cannot be confused.
        x += 3;
        pickUp->transform()->SetPosition({x, 0, 0});
        if (stepAfterMove) eng.Step(0.02f);
        SCOPED_TRACE(x);
        EXPECT_EQ(overlapAt(x), std::vector<std::string>{"pickUp"});
        EXPECT_TRUE(overlapAt(before).empty());
        EXPECT_EQ(down(x), std::vector<std::string>{"pickUp"});
        EXPECT_TRUE(down(before).empty());
    }
}
