/*
 * Compares simulated rigidbodies with results worked out by hand: velocities and positions for
 * forces, drag and gravity, and ranges where contacts make the outcome inexact. Each scene is set
 * up in a fresh engine and advanced by kDt per Step call, so a count of calls is also a count of
 * velocity updates. The later tests cover frozen axes, MovePosition, and bodies that push one
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::ForceMode;
using engine::RigidbodyConstraints;
using engine::Vector3;
using physicstest::AddBox;
using physicstest::AddFloatingBody;
using physicstest::Spawn;

namespace {

// The expected values count one physics update per Step call, so this has to match the engine's
// fixed time step.
constexpr float kDt = 0.02f;  // one fixed step per frame

// Compares axis by axis, so a failure shows which component is off.
void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 perStepVelocityChange;  // for the vector (3, 0, -1) on a body of mass 2
};

}  // namespace

TEST(Rigidbody, EachForceModeMatchesItsClosedForm) {
    const Vector3 push(3, 0, -1);
    const float mass = 2;
    // For x = 3, mass 2 and dt 0.02, one step adds 0.03 (Force), 0.06 (Acceleration), 1.5
    // (Impulse) or 3 (VelocityChange). Only Force and Impulse divide by the mass, and only Force
    // and Acceleration scale with dt.
    const ForceCase cases[] = {
        {"Force", ForceMode::Force, push * kDt / mass},
        {"Acceleration", ForceMode::Acceleration, push * kDt},
        {"Impulse", ForceMode::Impulse, push / mass},
        {"VelocityChange", ForceMode::VelocityChange, push},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng(testsupport::TestOptions());
        auto* body = AddFloatingBody(Spawn("body", {1, 2, 3}));
        AddBox(body->gameObject());
        body->SetMass(mass);
        body->SetAngularDrag(0);
        const int steps = 10;
        for (int i = 0; i < steps; ++i) {
            // Added anew before each step, because a force lasts for one step only.
            body->AddForce(push, c.mode);
            eng.Step(kDt);
        }
        // Semi-implicit Euler: v_n = n dv, x_n = x_0 + dt (v_1 + ... + v_n).
        ExpectVectorNear(body->velocity(), c.perStepVelocityChange * float(steps), 1e-4f);
        // With 10 steps the sum 1 + ... + 10 is 55, times dt 1.1. In the Force case x ends at 1 +
        // 0.03 * 1.1 = 1.033.
        ExpectVectorNear(body->transform()->position(),
                         Vector3(1, 2, 3) + c.perStepVelocityChange * (kDt * steps * (steps + 1) / 2), 1e-4f);
    }
}

TEST(Rigidbody, MassBelowTheMinimumActsAsTheMinimum) {
    // NAN is here because it compares false with everything: a plain "less than the minimum" test
    // would let it through.
    const float masses[] = {0, -2, -INFINITY, NAN, engine::Rigidbody::kMinimumMass / 2};
    for (const float mass : masses) {
        SCOPED_TRACE(mass);
        engine::Engine eng(testsupport::TestOptions());
        auto* body = AddFloatingBody(Spawn("body", {0, 0, 0}));
        AddBox(body->gameObject());
        body->SetMass(mass);
        // The getter must already report the raised mass, before any step has run.
        EXPECT_EQ(body->mass(), engine::Rigidbody::kMinimumMass);
        // An impulse of the minimum mass times 1 m/s gives 1 m/s, a force over one step dt times that.
        body->AddForce({engine::Rigidbody::kMinimumMass, 0, 0}, ForceMode::Impulse);
        body->AddForce({0, engine::Rigidbody::kMinimumMass, 0}, ForceMode::Force);
        eng.Step(kDt);
        ExpectVectorNear(body->velocity(), {1, kDt, 0}, 1e-4f);
    }
}

TEST(Rigidbody, ForcesAreClearedAfterTheStep) {
    engine::Engine eng(testsupport::TestOptions());
    auto* body = AddFloatingBody(Spawn("body", {0, 0, 0}));
    // Added once but followed by two steps. A force that was not cleared would bring the velocity
    // to 8.
    body->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    eng.Step(kDt);
    eng.Step(kDt);
    ExpectVectorNear(body->velocity(), {0, 0, 4}, 1e-6f);
}

TEST(Rigidbody, DragScalesVelocityEachStep) {
    engine::Engine eng(testsupport::TestOptions());
    auto* body = AddFloatingBody(Spawn("body", {0, 0, 0}));
    body->SetDrag(0.5f);
    body->SetVelocity({10, 0, 0});
    const int steps = 50;
    for (int i = 0; i < steps; ++i) eng.Step(kDt);
    // Each step divides the velocity by 1 + 0.5 * 0.02 = 1.01, which leaves about 6.08 after 50
    // steps. Multiplying by 1 - 0.01 instead would give about 6.05, far outside the tolerance.
    EXPECT_NEAR(body->velocity().x, 10 * std::pow(1 / (1 + 0.5f * kDt), steps), 1e-4f);
}

TEST(Rigidbody, GravityAppliesPerBodyAndFollowsTheSetting) {
    struct Case {
        const char* name;
        bool useGravity;
        Vector3 gravity;
        float expectedVelocityY;
    };
    const int steps = 25;
    // 25 steps make half a second, so the expected speeds are -4.905, 0 and -1.
    const Case cases[] = {
        {"default gravity", true, {0, -9.81f, 0}, -9.81f * kDt * steps},
        {"gravity off", false, {0, -9.81f, 0}, 0},
        {"changed gravity", true, {0, -2, 0}, -2 * kDt * steps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng(testsupport::TestOptions());
        EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -9.81f, 0));
        auto* body = Spawn("body", {0, 10, 0})->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(c.useGravity);
        // Set after the body was created, so the new value has to reach bodies that already exist.
        engine::Physics::SetGravity(c.gravity);
        for (int i = 0; i < steps; ++i) eng.Step(kDt);
        EXPECT_NEAR(body->velocity().y, c.expectedVelocityY, 1e-4f);
    }
}

TEST(Rigidbody, FrozenAxesKeepPositionAndRotation) {
    struct Case {
        const char* name;
        RigidbodyConstraints constraints;
        // The loop below reads entries 0 to 2 for position and 3 to 5 for rotation.
        bool frozen[6];  // position x, y, z, rotation x, y, z
    };
    using C = RigidbodyConstraints;
    const Case cases[] = {
        {"position y", C::FreezePositionY, {false, true, false, false, false, false}},
        {"position x and z", C::FreezePositionX | C::FreezePositionZ, {true, false, true, false, false, false}},
        {"rotation", C::FreezeRotation, {false, false, false, true, true, true}},
        {"rotation y only", C::FreezeRotationY, {false, false, false, false, true, false}},
        {"all", C::FreezeAll, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng(testsupport::TestOptions());
        auto* body = Spawn("body", {0, 0, 0})->AddComponent<engine::Rigidbody>();  // gravity on
        AddBox(body->gameObject(), {1, 2, 3});
        body->SetConstraints(c.constraints);
        body->SetVelocity({1, 1, 1});
        body->SetAngularVelocity({1, 1, 1});
        // An axis left free must end away from zero. Along y, the starting velocity gives +0.4 in
        // 20 steps and gravity about -0.82, so the two do not cancel out.
        for (int i = 0; i < 20; ++i) eng.Step(kDt);
        const Vector3 p = body->transform()->position();
        const Vector3 w = body->angularVelocity();
        for (int axis = 0; axis < 3; ++axis) {
            // Compares with exactly zero on purpose: a frozen axis may not drift at all. The
            // equality works both ways, so an axis frozen by mistake fails too.
            EXPECT_EQ(p[axis] == 0, c.frozen[axis]) << "position axis " << axis;
            EXPECT_EQ(w[axis] == 0, c.frozen[3 + axis]) << "rotation axis " << axis;
        }
    }
}

TEST(Rigidbody, MovePositionTakesEffectAtTheNextStep) {
    for (const bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        engine::Engine eng(testsupport::TestOptions());
        auto* body = AddFloatingBody(Spawn("body", {0, 0, 0}));
        AddBox(body->gameObject());
        body->SetIsKinematic(kinematic);
        // Puts the body into the simulation at its starting place before the move is requested.
        eng.Step(kDt);
        body->MovePosition({2, 0, 0});
        // The request alone must not change the position; the next step carries it out, for
        // dynamic and kinematic bodies alike.
        EXPECT_EQ(body->position(), Vector3(0, 0, 0));
        eng.Step(kDt);
        ExpectVectorNear(body->transform()->position(), {2, 0, 0}, 1e-5f);
        ExpectVectorNear(body->position(), {2, 0, 0}, 1e-5f);
    }
}

TEST(Rigidbody, KinematicBodyMovedStepByStepPushesADynamicOne) {
    engine::Engine eng(testsupport::TestOptions());
    auto* pusher = AddFloatingBody(Spawn("pusher", {-2, 0, 0}));
    AddBox(pusher->gameObject());
    eng.Step(kDt);
    pusher->SetIsKinematic(true);  // switched while in the simulation
    auto* box = AddFloatingBody(Spawn("box", {0, 0, 0}));
    AddBox(box->gameObject());
    for (int i = 1; i <= 50; ++i) {
        // Steps of 0.05 amount to 2.5 units per second. The unit boxes meet when the pusher's
        // centre reaches -1, at i = 20, and the pusher ends at -2 + 2.5 = 0.5.
        pusher->MovePosition({-2 + 0.05f * i, 0, 0});
        eng.Step(kDt);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-4f);
    // With the pusher at 0.5, a box in contact is centred at 1.5; the limit of 1.4 leaves room for
    // a small overlap.
    EXPECT_GT(box->transform()->position().x, 1.4f);  // pushed ahead, not passed through
}

TEST(Rigidbody, PushedBoxesOnAPlaneDoNotPassThroughEachOther) {
    engine::Engine eng(testsupport::TestOptions());
    // The floor's top is at -1 + 0.5 = -0.5, exactly level with the undersides of the boxes.
    AddBox(Spawn("floor", {0, -1, 0}), {40, 1, 40});
    const auto makeBox = [](const char* name, float x) {
        auto* body = AddFloatingBody(Spawn(name, {x, 0, 0}));
        AddBox(body->gameObject());
        // Without height changes or tipping, the boxes cannot climb over each other, so the
        // distance along x alone tells whether they passed through.
        body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        return body;
    };
    auto* left = makeBox("left", -3);
    auto* right = makeBox("right", 3);
    // The equal and opposite forces are renewed before each of the 300 steps, so the boxes stay
    // pressed together long after they meet.
    for (int i = 0; i < 300; ++i) {
        left->AddForce({40, 0, 0});
        right->AddForce({-40, 0, 0});
        eng.Step(kDt);
    }
    // Taken as right minus left, so it would turn negative if the boxes had swapped sides.
    const float gap = right->transform()->position().x - left->transform()->position().x;
    EXPECT_GT(gap, 0.95f);  // two unit boxes pressed together, allowing the solver's small overlap
    EXPECT_LT(gap, 1.05f);  // and they did meet
    EXPECT_FLOAT_EQ(left->transform()->position().y, 0);
}
