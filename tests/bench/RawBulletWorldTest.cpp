#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <vector>

#include "bench/RawBulletWorld.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vector3;

/// A raft as the game has them: a body on the water plane with a 2x2 set of plates.
engine::Rigidbody* SpawnMirrorRaft(const Vector3& position, const Vector3& velocity) {
    engine::GameObject* raft = physicstest::Spawn("raft", position);
    for (int i = 0; i < 4; ++i)
        physicstest::AddBox(physicstest::Spawn("plate", {(i % 2 - 0.5f) * 2, 0, (i / 2 - 0.5f) * 2}, raft), {2, 0.5f, 2});
    auto* body = physicstest::AddFloatingBody(raft);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    body->SetVelocity(velocity);
    return body;
}

int ContactPoints(const btDispatcher& dispatcher) {
    int points = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        points += const_cast<btDispatcher&>(dispatcher).getManifoldByIndexInternal(i)->getNumContacts();
    return points;
}

struct SceneChange {
    const char* name;
    int atStep;
    std::function<void(std::vector<engine::Rigidbody*>&)> apply;
};

}  // namespace

// The physics floor is honest only if the mirror steps the very world the engine steps: after each step
// both hold the same objects at the same poses with the same contacts, whatever code did to the scene.
TEST(RawBulletWorld, FollowingTheEngineStepsTheSameWorld) {
    engine::Engine eng(testsupport::TestOptions());
    const float step = engine::Time::fixedDeltaTime();
    std::vector<engine::Rigidbody*> rafts;
    for (int i = 0; i < 6; ++i) {
        const Vector3 p((i % 3 - 1) * 6.0f, 0, (i / 3 - 0.5f) * 6.0f);
        rafts.push_back(SpawnMirrorRaft(p, -p * 0.5f));  // all closing in on the middle
    }
    physicstest::AddBox(physicstest::Spawn("rock", {0, 0, 9}), {3, 3, 3});
    const SceneChange changes[] = {
        {"a raft moved by code", 10, [](auto& r) { r[0]->transform()->SetPosition({0, 0, 1}); }},
        {"a velocity set by code", 14, [](auto& r) { r[1]->SetVelocity({0, 0, 6}); }},
        {"a plate added", 18, [](auto& r) { physicstest::AddBox(physicstest::Spawn("extra", {0, 0, 2}, r[2]->gameObject()), {2, 0.5f, 2}); }},
        {"a raft destroyed", 22, [](auto& r) { engine::Destroy(r[3]->gameObject()); r.erase(r.begin() + 3); }},
        {"a raft spawned", 26, [](auto& r) { r.push_back(SpawnMirrorRaft({-4, 0, 0}, {4, 0, 0})); }},
    };

    auto& physics = *eng.GetSystem<engine::PhysicsWorld>();
    const btDiscreteDynamicsWorld& game = physics.bulletWorld();
    bench::RawBulletWorld mirror;
    std::vector<int> unmatchedCounts;
    physics.SetBeforeBulletStep([&](float dt) {
        mirror.Follow(game);
        if (mirror.objectCount() != game.getNumCollisionObjects()) unmatchedCounts.push_back(mirror.objectCount());
        mirror.Step(dt);
    });
    int touchingSteps = 0;
    for (int i = 0; i < 40; ++i) {
        for (const SceneChange& change : changes)
            if (change.atStep == i) change.apply(rafts);
        eng.Step(step);
        SCOPED_TRACE(testing::Message() << "step " << i);
        for (int j = 0; j < game.getNumCollisionObjects(); ++j) {
            const btCollisionObject& object = *game.getCollisionObjectArray()[j];
            const btCollisionObject* copy = mirror.MirrorOf(object);
            ASSERT_NE(copy, nullptr);
            const btVector3 gap = copy->getWorldTransform().getOrigin() - object.getWorldTransform().getOrigin();
            // Bullet's iterative solver visits contacts in the order objects and pairs joined its world,
            // which differs between the two once objects come and go: a pile-up then ends millimetres
            // apart. What code did to the scene (moves of a metre, velocity changes of 0.1 m a step) is
            // far above that.
            EXPECT_LT(gap.length(), 1e-2f);
        }
        const int points = ContactPoints(*game.getDispatcher());
        EXPECT_EQ(ContactPoints(*mirror.world().getDispatcher()), points);
        if (points > 0) ++touchingSteps;
    }
    physics.SetBeforeBulletStep({});
    EXPECT_TRUE(unmatchedCounts.empty());
    EXPECT_GT(touchingSteps, 10);  // the rafts did meet
}
