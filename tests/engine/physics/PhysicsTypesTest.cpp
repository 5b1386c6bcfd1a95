/*
 * Fills a raft's rigidbody and a child capsule with chosen values, copies the raft with
 * Instantiate, and reads the values back from the copy. A value that fails to arrive points to a
 * field the type registry does not carry. The box and sphere fields are looked up in the registry
 * by name instead, since the raft has neither collider.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::RigidbodyConstraints;
using physicstest::Spawn;

// Instantiate copies exactly the registered fields, so a copy shows what files can set.
TEST(PhysicsTypes, RegisteredFieldsSurviveACopy) {
    engine::Engine eng(testsupport::TestOptions());
    engine::GameObject* raft = Spawn("raft", {0, 0, 0});
    auto* body = raft->AddComponent<engine::Rigidbody>();
    body->SetMass(3);
    body->SetDrag(0.4f);
    body->SetAngularDrag(0.7f);
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    auto* capsule = Spawn("mast", {0, 1, 0}, raft)->AddComponent<engine::CapsuleCollider>();
    capsule->SetIsTrigger(true);
    capsule->SetCenter({1, 2, 3});
    capsule->SetRadius(0.25f);
    capsule->SetHeight(4);
    capsule->SetDirection(2);
    capsule->SetEnabled(false);

    // Passing the root is enough: the capsule on the child "mast" has to come along, and is
    // searched for below the copy.
    engine::GameObject* copy = engine::Instantiate(raft);
    const auto* b = copy->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(b->mass(), 3);
    EXPECT_EQ(b->drag(), 0.4f);
    EXPECT_EQ(b->angularDrag(), 0.7f);
    EXPECT_FALSE(b->useGravity());
    EXPECT_TRUE(b->isKinematic());
    EXPECT_EQ(b->constraints(), body->constraints());
    const auto* c = copy->GetComponentInChildren<engine::CapsuleCollider>(true);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger());
    EXPECT_EQ(c->center(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(c->radius(), 0.25f);
    EXPECT_EQ(c->height(), 4);
    EXPECT_EQ(c->direction(), 2);
    EXPECT_FALSE(c->enabled());
    // b belongs to the copy, so a capsule still attached to the original raft's body fails here.
    EXPECT_EQ(c->attachedRigidbody(), b);
    EXPECT_NE(eng.types().Find("BoxCollider")->Field("size"), nullptr);
    EXPECT_NE(eng.types().Find("SphereCollider")->Field("radius"), nullptr);
}
