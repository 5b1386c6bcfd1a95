#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/cameras/CameraMovement.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

namespace {
struct Rig {
    CameraMovement* follow;
    engine::GameObject* target;
};

/// The fixture's camera looking along +Z from 20 units behind a marker at the origin.
Rig MakeRig() {
    engine::Camera* camera = engine::Camera::main();
    camera->transform()->SetPosition({0, 0, -20});
    camera->transform()->SetRotation(engine::Quat::identity());
    engine::GameObject* target = engine::GameObject::Create("Marker");
    auto* follow = camera->GetComponent<CameraMovement>();
    follow->ActivateCamera(target->transform());
    return {follow, target};
}
}  // namespace

TEST(CameraMovement, BacksOffForTheRaftsExtentAndScalesTheFogByTheDistanceRatio) {
    MatchFixture match;  // fog 40..80
    match.Step();
    Rig rig = MakeRig();
    EXPECT_FLOAT_EQ(rig.follow->distanceToTarget, 20);
    rig.follow->UpdateCameraPosition(0);  // a one-plate raft: nothing changes
    EXPECT_FALSE(match.progress().changeFog);
    rig.follow->UpdateCameraPosition(10);
    EXPECT_NEAR(rig.follow->platesOffset.z, 2, 1e-5);
    EXPECT_NEAR(rig.follow->distanceToTarget, 22, 1e-4);
    EXPECT_NEAR(match.progress().fogStartNew, 40 * 22.0f / 20, 1e-3);
    EXPECT_NEAR(match.progress().fogEndNew, 80 * 22.0f / 20, 1e-3);
}

TEST(CameraMovement, FollowsAFractionOfTheRemainingWayEachFrame) {
    MatchFixture match;
    match.Step();
    Rig rig = MakeRig();
    rig.target->transform()->SetPosition({6, 0, 0});
    match.Step();
    // Desired x is 6; at newPosTime 1 and 60 frames per second, one sixtieth of the way.
    EXPECT_NEAR(engine::Camera::main()->transform()->position().x, 6.0f / 60, 1e-4);
    match.Advance(20);
    EXPECT_NEAR(engine::Camera::main()->transform()->position().x, 6, 1e-2);
    EXPECT_NEAR(engine::Camera::main()->transform()->position().z, -20, 1e-2);
}

TEST(CameraMovement, ACameraThatSatOnTheMarkerLeavesTheFogAsItIs) {
    MatchFixture match;  // fog 40..80
    match.Step();
    engine::Camera* camera = engine::Camera::main();
    camera->transform()->SetPosition({0, 0, 0});
    camera->transform()->SetRotation(engine::Quat::identity());
    engine::GameObject* target = engine::GameObject::Create("Marker");
    auto* follow = camera->GetComponent<CameraMovement>();
    follow->ActivateCamera(target->transform());
    follow->UpdateCameraPosition(10);
    match.Advance(3);
    EXPECT_FALSE(match.progress().changeFog);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 40);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 80);
    EXPECT_NEAR(follow->distanceToTarget, 2, 1e-5);  // the next report scales from here
    follow->UpdateCameraPosition(20);
    EXPECT_NEAR(match.progress().fogStartNew, 40 * 4.0f / 2, 1e-3);
}
