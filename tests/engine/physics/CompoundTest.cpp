/*
 * Checks that a collider belongs to the body above it in the hierarchy and follows it through
 * reparenting, disabling, destruction and later additions. Tests change the scene and then ask
 * physics what is at a point: an overlap query names the colliders and a downward ray names the
 * body. Some queries run straight after the change, while those after a Destroy first run a step.
 * A separate test runs one simulation twice and compares the resulting poses bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/ObjectUtility.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::AddBox;
using physicstest::AddFloatingBody;
using physicstest::Names;
using physicstest::Spawn;

namespace {

/// Two rafts ten units apart, each a body with one plate; the first raft also has `loose`.
struct TwoRafts : ::testing::Test {
    // Declared first because members are initialized in order: the engine must exist before the
    // objects below are spawned into it.
    engine::Engine eng{testsupport::TestOptions()};
    Rigidbody* first = AddFloatingBody(Spawn("first", {0, 0, 0}));
    Rigidbody* second = AddFloatingBody(Spawn("second", {10, 0, 0}));
    engine::BoxCollider* firstPlate = AddBox(Spawn("firstPlate", {0, 0, 0}, first->gameObject()));
    engine::BoxCollider* secondPlate = AddBox(Spawn("secondPlate", {0, 0, 0}, second->gameObject()));
    engine::BoxCollider* loose = AddBox(Spawn("loose", {1.5f, 0, 0}, first->gameObject()));

    std::vector<std::string> At(const Vector3& p) { return Names(Physics::OverlapBox(p, {0.2f, 0.2f, 0.2f})); }
    // Casts from five units above p, so the topmost collider answers. Null means either no hit or
    // a collider without a body; At tells the two apart.
    Rigidbody* BodyHitDownAt(const Vector3& p) {
        engine::RaycastHit hit;
        return Physics::Raycast(Ray(p + Vector3(0, 5, 0), {0, -1, 0}), hit) ? hit.rigidbody : nullptr;
    }
};

}  // namespace

TEST_F(TwoRafts, ReparentedPlateJoinsTheNewBody) {
    eng.Step(0.02f);
    EXPECT_EQ(loose->attachedRigidbody(), first);
    EXPECT_EQ(BodyHitDownAt({1.5f, 0, 0}), first);

    loose->transform()->SetParent(second->transform(), false);  // now at (11.5, 0, 0)
    // No step runs between the reparenting and these queries, so the change has to be visible at
    // once.
    EXPECT_EQ(loose->attachedRigidbody(), second);
    EXPECT_TRUE(At({1.5f, 0, 0}).empty());
    EXPECT_EQ(At({11.5f, 0, 0}), std::vector<std::string>{"loose"});
    EXPECT_EQ(BodyHitDownAt({11.5f, 0, 0}), second);

    // The plate moves with its new body in the simulation.
    second->SetVelocity({0, 0, 1});
    // The bodies move in opposite directions for 50 * 0.02 = 1 second. A plate still simulated
    // with the first raft would end near z = -1 instead of 1.
    first->SetVelocity({0, 0, -1});
    for (int i = 0; i < 50; ++i) eng.Step(0.02f);
    EXPECT_EQ(At({11.5f, 0, 1}), std::vector<std::string>{"loose"});
}

TEST_F(TwoRafts, CompoundFollowsEnablingDestroyingAndAddingColliders) {
    loose->SetEnabled(false);
    EXPECT_TRUE(At({1.5f, 0, 0}).empty());
    loose->SetEnabled(true);
    EXPECT_EQ(BodyHitDownAt({1.5f, 0, 0}), first);

    engine::Destroy(loose->gameObject());
    // Destruction is checked only after a step, unlike the enabling above.
    eng.Step(0.02f);
    EXPECT_TRUE(At({1.5f, 0, 0}).empty());

    GameObject* added = Spawn("added", {-1.5f, 0, 0}, first->gameObject());
    AddBox(added);
    EXPECT_EQ(BodyHitDownAt({-1.5f, 0, 0}), first);

    // A child with its own body is not part of its parent's compound.
    GameObject* rider = Spawn("rider", {0, 2, 0}, first->gameObject());
    AddBox(rider);
    auto* riderBody = AddFloatingBody(rider);
    // The rider sits at y = 2, above the plate at 0, so the ray meets it first and reports its own
    // body.
    EXPECT_EQ(BodyHitDownAt({0, 0, 0}), riderBody);
    engine::Destroy(riderBody);
    eng.Step(0.02f);
    // The rider's box is still the topmost hit, but without a body of its own it now counts as
    // part of the first raft.
    EXPECT_EQ(BodyHitDownAt({0, 0, 0}), first);
}

TEST_F(TwoRafts, DestroyedBodyLeavesItsCollidersStatic) {
    engine::Destroy(first);
    eng.Step(0.02f);
    EXPECT_EQ(loose->attachedRigidbody(), nullptr);
    EXPECT_EQ(At({1.5f, 0, 0}), std::vector<std::string>{"loose"});
    // The overlap query above still finds the plate, so null here means it has no body, not that
    // the ray missed.
    EXPECT_EQ(BodyHitDownAt({1.5f, 0, 0}), nullptr);
}

namespace {

/// Rafts of four plates thrown at each other on a floor under gravity; returns every pose float.
std::vector<float> SimulateRafts() {
    engine::Engine eng(testsupport::TestOptions());
    AddBox(Spawn("floor", {0, -1, 0}), {60, 1, 60});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        // Places two rows of three: x is -5, 0 or 5, and the second row lies 4 units further along
        // z and one unit higher.
        auto* body = Spawn("raft", {float(i % 3) * 5 - 5, 0.5f + float(i / 3), float(i / 3) * 4})->AddComponent<Rigidbody>();
        // Unit plates centred at -0.5 and 0.5 on both axes form a raft two units square.
        for (int plate = 0; plate < 4; ++plate)
            AddBox(Spawn("plate", {float(plate % 2) - 0.5f, 0, float(plate / 2) - 0.5f}, body->gameObject()), {1, 0.3f, 1});
        // The outer rafts head inward at 3 units per second and the second row moves toward the
        // first, so their paths cross.
        body->SetVelocity({float(1 - i % 3) * 3, 0, float(i / 3) * -2});
        body->SetAngularVelocity({0, float(i) * 0.5f, 0});
        bodies.push_back(body);
    }
    for (int i = 0; i < 1000; ++i) eng.Step(0.02f);
    std::vector<float> poses;
    for (Rigidbody* b : bodies) {
        const Vector3 p = b->transform()->position();
        const engine::Quaternion q = b->transform()->rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

}  // namespace

TEST(PhysicsDeterminism, SameInputsGiveBitIdenticalPoses) {
    const std::vector<float> a = SimulateRafts();
    const std::vector<float> b = SimulateRafts();
    ASSERT_EQ(a.size(), b.size());
    // Compares bytes because a tolerance would hide the small drift this test looks for. The size
    // check before it keeps the comparison within both arrays.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}
