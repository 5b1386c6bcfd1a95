#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

namespace {

struct SeenBeforeStep {
    float dt;
    btVector3 origin;
    btVector3 velocity;
};

}  // namespace

// A tool stepping a copy of the world beside the engine's must see the world as the engine's own step
// will: what code moved, the velocity code set, and nothing of the step itself yet.
TEST(PhysicsWorld, BeforeBulletStepSeesTheWorldAsTheStepWill) {
    engine::Engine eng(testsupport::TestOptions());
    const float step = engine::Time::fixedDeltaTime();
    auto* body = physicstest::AddFloatingBody(physicstest::Spawn("body", {0, 0, 0}));
    physicstest::AddBox(body->gameObject());
    auto& physics = *eng.GetSystem<engine::PhysicsWorld>();
    std::vector<SeenBeforeStep> seen;
    physics.SetBeforeBulletStep([&](float dt) {
        const auto* object = btRigidBody::upcast(physics.bulletWorld().getCollisionObjectArray()[0]);
        seen.push_back({dt, object->getWorldTransform().getOrigin(), object->getLinearVelocity()});
    });
    eng.Step(step);
    body->transform()->SetPosition({5, 0, 0});
    body->SetVelocity({0, 0, 2});
    eng.Step(step);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1].dt, step);
    EXPECT_FLOAT_EQ(seen[1].origin.x(), 5);  // moved by code, not yet by the step
    EXPECT_FLOAT_EQ(seen[1].origin.z(), 0);
    EXPECT_FLOAT_EQ(seen[1].velocity.z(), 2);
    EXPECT_FLOAT_EQ(body->transform()->position().z, 2 * step);  // the step came after

    physics.SetBeforeBulletStep({});
    eng.Step(step);
    EXPECT_EQ(seen.size(), 2u);
}
