#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/BuoyancyFIeld.h"
#include "game/combat/ChildCollisionTrigger.h"
#include "game/combat/ForceField.h"
#include "game/combat/Water.h"
#include "tests/support/MatchFixture.h"

using engine::GameObject;
using engine::Vector3;
using testsupport::MatchFixture;

namespace {
GameObject* Volume(const char* name, const Vector3& at, const Vector3& size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return o;
}

engine::Rigidbody* Body(const char* name, const Vector3& at, bool gravity = false) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider>();
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(gravity);
    return body;
}
}  // namespace

TEST(Water, FollowsTheCameraAndGrowsAndSlidesAsTheCameraBacksAway) {
    MatchFixture match;
    engine::Transform& camera = *engine::Camera::main()->transform();
    camera.SetPosition({0, 20, 0});
    GameObject* surface = GameObject::Create("Water");
    surface->transform()->SetLocalScale({100, 1, 100});
    auto* water = surface->AddComponent<Water>();
    EXPECT_FLOAT_EQ(water->distance, 20);

    camera.SetPosition({5, 20, 7});  // same distance: it only follows in X and Z
    water->UpdateWater();
    EXPECT_EQ(surface->transform()->position(), Vector3(5, 0, 7));
    EXPECT_FLOAT_EQ(surface->transform()->localScale().x, 100);
    EXPECT_FLOAT_EQ(water->extraZOffset, 0);

    camera.SetPosition({5, 30, 7});  // ten units farther
    water->UpdateWater();
    EXPECT_NEAR(surface->transform()->localScale().x, 132, 1e-3);
    EXPECT_NEAR(water->extraZOffset, 15.5f, 1e-4);
    water->UpdateWater();  // the shift shows from the next update on
    EXPECT_NEAR(surface->transform()->position().z, 7 + 15.5f, 1e-4);
    EXPECT_FLOAT_EQ(surface->transform()->position().y, 0);
}

TEST(BuoyancyFIeld, PushGrowsWhileBodiesStayAndAnyLeavingResetsIt) {
    MatchFixture match;
    auto* field = Volume("Buoyancy", {0, 0, 0}, {10, 10, 10})->AddComponent<BuoyancyFIeld>();
    field->_buoyancyForce = 0;
    engine::Rigidbody* body = Body("Body", {0, 0, 0});
    match.engine().Step(0.02f);  // enter: the push is added after this step's simulation
    const float afterEnter = field->_time;
    EXPECT_NEAR(afterEnter, 1.5f + 0.02f / 3, 1e-5);
    match.engine().Step(0.02f);  // ... and acts in the next one
    EXPECT_NEAR(body->velocity().y, std::exp(afterEnter) * 9.81f * 0.02f, 1e-3);
    body->SetVelocity({0, 0, 0});
    for (int i = 0; i < 150; ++i) {  // three seconds of physics steps, held in place
        body->transform()->SetPosition({0, 0, 0});
        body->SetVelocity({0, 0, 0});
        match.engine().Step(0.02f);
    }
    // 151 steps inside since the entry (the one above and these 150): 151 x 0.02 / 3, about 1.
    EXPECT_NEAR(field->_time - afterEnter, 151 * 0.02f / 3, 1e-4);

    engine::Rigidbody* second = Body("Second", {0, 0, 0});
    match.engine().Step(0.02f);
    second->SetVelocity({0, 0, 9});
    second->transform()->SetPosition({0, 0, 40});  // leaves
    match.engine().Step(0.02f);
    EXPECT_NEAR(second->velocity().z, 3, 1e-3);  // damped to a third on leaving
    EXPECT_LT(field->_time, 0.2f);               // reset for the body still inside
}

TEST(ForceField, CancelsHorizontalVelocityAndPullsByTheOffset) {
    MatchFixture match;
    auto* field = Volume("Force", {0, 0, 0}, {20, 4, 20})->AddComponent<ForceField>();
    field->_force = 5;
    engine::Rigidbody* centred = Body("Centred", {0, 0, 0});
    centred->SetVelocity({3, 2, -4});
    engine::Rigidbody* offset = Body("Offset", {4, 0, -2});
    offset->SetVelocity({7, 0, 7});
    match.engine().Step(0.02f);  // enter
    EXPECT_NEAR(centred->velocity().x, 0, 1e-5);
    EXPECT_NEAR(centred->velocity().z, 0, 1e-5);
    EXPECT_NEAR(centred->velocity().y, 2, 1e-4);
    // The impulse h * force * dt (unit mass) from the offset at the last contact carries it for one step.
    const Vector3 before = offset->transform()->position();
    const Vector3 expectedVelocity = Vector3(-before.x, 0, -before.z) * 5.0f * 0.02f;
    match.engine().Step(0.02f);
    EXPECT_NEAR(offset->transform()->position().x - before.x, expectedVelocity.x * 0.02f, 1e-6);
    EXPECT_NEAR(offset->transform()->position().z - before.z, expectedVelocity.z * 0.02f, 1e-6);
}

TEST(ChildCollisionTrigger, RepublishesEnterStayAndExit) {
    MatchFixture match;
    auto* relay = Volume("Relay", {0, 0, 0}, {4, 4, 4})->AddComponent<ChildCollisionTrigger>();
    std::vector<std::string> seen;
    relay->OnTriggerEnterEvent.AddListener([&](engine::Collider& c) { seen.push_back("enter " + c.name()); });
    relay->OnTriggerStayEvent.AddListener([&](engine::Collider& c) { seen.push_back("stay " + c.name()); });
    relay->OnTriggerExitEvent.AddListener([&](engine::Collider& c) { seen.push_back("exit " + c.name()); });
    engine::Rigidbody* body = Body("Body", {0, 0, 0});
    match.engine().Step(0.02f);
    match.engine().Step(0.02f);
    body->transform()->SetPosition({0, 0, 30});
    match.engine().Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Body", "stay Body", "exit Body"}));
}

// A relay wants contacts exactly while one of its events has a listener; one added while the volume
// already touches a body hears of it as an enter at the next step.
TEST(ChildCollisionTrigger, TakesContactsOnlyWhileAnEventHasAListener) {
    using Pick = ChildCollisionTrigger::TriggerEvent ChildCollisionTrigger::*;
    for (const Pick event : {&ChildCollisionTrigger::OnTriggerEnterEvent, &ChildCollisionTrigger::OnTriggerStayEvent,
                             &ChildCollisionTrigger::OnTriggerExitEvent}) {
        ChildCollisionTrigger relay;
        EXPECT_FALSE(relay.WantsTriggerMessages());
        const auto handle = (relay.*event).AddListener([](engine::Collider&) {});
        EXPECT_TRUE(relay.WantsTriggerMessages());
        (relay.*event).RemoveListener(handle);
        EXPECT_FALSE(relay.WantsTriggerMessages());
    }
    MatchFixture match;
    auto* relay = Volume("Relay", {0, 0, 0}, {4, 4, 4})->AddComponent<ChildCollisionTrigger>();
    Body("Body", {0, 0, 0});
    match.engine().Step(0.02f);
    match.engine().Step(0.02f);
    std::vector<std::string> seen;
    relay->OnTriggerEnterEvent.AddListener([&](engine::Collider& c) { seen.push_back("enter " + c.name()); });
    relay->OnTriggerStayEvent.AddListener([&](engine::Collider& c) { seen.push_back("stay " + c.name()); });
    match.engine().Step(0.02f);
    match.engine().Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Body", "stay Body"}));
}

TEST(BuoyancyFIeld, ThePushStopsGrowingAtETheTenthTimesTheBase) {
    struct Case {
        float timeBefore;  // the growth variable before the step
        float exponent;    // the exponent the push uses
    };
    // A body that stays about 266 s would reach _time 89, past which e^_time is no float any more.
    for (const Case& c : {Case{9, 9 + 0.02f / 3}, Case{10, 10}, Case{89, 10}, Case{1e6f, 10}}) {
        MatchFixture match;
        // Large enough that the pushed body is still inside after the step that measures the push.
        auto* field = Volume("Buoyancy", {0, 0, 0}, {1000, 1000, 1000})->AddComponent<BuoyancyFIeld>();
        engine::Rigidbody* body = Body("Body", {0, 0, 0});
        match.engine().Step(0.02f);  // the body enters
        field->_time = c.timeBefore;
        body->SetVelocity({0, 0, 0});
        match.engine().Step(0.02f);  // stays: pushed after this step's simulation
        body->SetVelocity({0, 0, 0});
        match.engine().Step(0.02f);  // the push acts
        const float expected = std::exp(c.exponent) * 9.81f * 0.02f;
        EXPECT_TRUE(std::isfinite(body->velocity().y)) << c.timeBefore;
        EXPECT_NEAR(body->velocity().y / expected, 1, 1e-3) << c.timeBefore;
    }
}
