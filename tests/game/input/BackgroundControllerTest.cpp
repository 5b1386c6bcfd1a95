/*
 * Puts a BackgroundController on a child of a camera and checks that it fills the view: the sprite
 * and the collider take the size of the view at the background's depth, which is one unit nearer
 * than the far clip plane (51 gives 50).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/input/BackgroundController.h"
#include "tests/support/TestEngine.h"

TEST(BackgroundController, FillsTheCamerasViewAtTheFarEnd) {
    engine::Engine eng(testsupport::TestOptions());
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 90;
    camera->farClipPlane = 51;
    engine::GameObject* background = engine::GameObject::Create("Background");
    background->transform()->SetParent(cameraObject->transform());
    auto* sprite = background->AddComponent<engine::SpriteRenderer>();
    auto* rect = background->AddComponent<engine::BoxCollider2D>();
    // Added last, since no frame is stepped afterwards: the checks below read what is already set
    // when AddComponent returns.
    background->AddComponent<Orbel::InputSystem::BackgroundController>();
    // 2 x tan(45 degrees) x 50 = 100 high, times the 540 x 960 aspect wide.
    EXPECT_NEAR(background->transform()->localPosition().z, 50, 1e-4);
    EXPECT_NEAR(sprite->size.y, 100, 1e-3);
    EXPECT_NEAR(sprite->size.x, 100 * 540.0f / 960.0f, 1e-3);
    EXPECT_EQ(rect->size, sprite->size);
}
