#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/cameras/CameraMovement.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"
#include "game/rafts/Player.h"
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

namespace {
/// The shipped gameplay scene and first level with only the player's raft left on the water, so that it
/// can steer at full speed the whole time.
struct OpenWater {
    OpenWater() : match("Gameplay", testsupport::TestOptions(testsupport::GameAssetsRoot())) {
        const Level& level = *_GameManager::level();
        for (Enemy* raft : level.GetComponentsInChildren<Enemy>(true)) engine::Destroy(raft->gameObject());
        for (FloatingUnit* floating : level.GetComponentsInChildren<FloatingUnit>(true)) engine::Destroy(floating->gameObject());
        match.Step();
    }
    MatchFixture match;
};
}  // namespace

TEST(CameraMovement, KeepsTheRaftInTheMiddleThirdOfTheScreenWhileItSteersAtFullSpeed) {
    // Drags of a finger from the middle of the screen, far past full deflection.
    const engine::Vector2 drags[] = {{300, 0}, {-300, 0}, {0, 300}, {0, -300}, {250, 250}, {-250, -250}, {250, -250}, {-250, 250}};
    for (const engine::Vector2& drag : drags) {
        OpenWater water;
        MatchFixture& match = water.match;
        auto* player = match.progress().player();
        const engine::Vector2 press(270, 480);
        match.engine().Input().PointerDown(0, press);
        match.engine().Input().PointerMove(0, press + drag);
        const engine::Vector3 start = player->getCenterOfGroupPos();
        for (int frame = 0; frame < 600; ++frame) {  // ten seconds
            match.Step();
            const engine::Vector3 onScreen = engine::Camera::main()->WorldToScreenPoint(player->getCenterOfGroupPos());
            ASSERT_TRUE(onScreen.x > 540 / 3.0f && onScreen.x < 540 * 2 / 3.0f && onScreen.y > 960 / 3.0f && onScreen.y < 960 * 2 / 3.0f)
                << "drag (" << drag.x << ", " << drag.y << "), frame " << frame << ": the raft is at (" << onScreen.x << ", " << onScreen.y
                << ")";
        }
        // It did go at full speed: about 12 units a second once up to speed.
        EXPECT_GT(engine::Vec3::Distance(player->getCenterOfGroupPos(), start), 100) << drag.x << ", " << drag.y;
    }
}
