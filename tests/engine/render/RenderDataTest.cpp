/*
 * Checks the values behind drawing without looking at pixels: a renderer's materials, a camera's
 * rays and the height of a bobbing object. Each test starts its own Engine before it creates
 * objects, since GameObject::Create is not told which engine to use. The results are read back
 * from the components, and only the bobbing test lets time run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/render/Animator.h"
#include "engine/render/Bobbing.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;

TEST(RenderData, MaterialsAreCopiedPerRendererOnFirstAccess) {
    engine::Engine eng(testsupport::TestOptions());
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor(engine::Color::white());
    auto* a = GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
    a->sharedMaterials = {shared};
    b->sharedMaterials = {shared};
    // The first call to material() puts a copy in place of the shared material on this renderer,
    // so the red stays on `a` while `b` still points at the white original.
    a->material()->SetColor("_BaseColor", engine::Color::red());
    EXPECT_EQ(a->material()->color(), engine::Color::red());
    EXPECT_EQ(shared->color(), engine::Color::white());
    EXPECT_EQ(b->sharedMaterial(), shared.get());
    EXPECT_NE(a->sharedMaterial(), shared.get());
}

TEST(RenderData, MainCameraRaysGoThroughTheScreenPoint) {
    engine::Engine eng(testsupport::TestOptions());
    GameObject* o = GameObject::Create("cam");
    o->SetTag("MainCamera");
    auto* cam = o->AddComponent<engine::Camera>();
    o->transform()->SetPosition({0, 10, 0});
    o->transform()->SetRotation(engine::Quat::Euler(90, 0, 0));  // looking straight down
    ASSERT_EQ(engine::Camera::main(), cam);
    const engine::Ray centre = cam->ScreenPointToRay({270, 480, 0});
    EXPECT_NEAR(centre.direction.y, -1, 1e-5);
    // A point on the ground maps to a screen point whose ray comes back to it.
    const engine::Vector3 ground(2, 0, 3);
    const engine::Vector3 screen = cam->WorldToScreenPoint(ground);
    // The z of a screen point is the depth along the view: from height 10 straight down to the
    // ground is 10.
    EXPECT_NEAR(screen.z, 10, 1e-4);
    const engine::Ray back = cam->ScreenPointToRay(screen);
    // Solves origin.y + t * direction.y = 0 for the place where the ray meets the ground plane.
    const float t = -back.origin.y / back.direction.y;
    EXPECT_NEAR(back.GetPoint(t).x, 2, 1e-3);
    EXPECT_NEAR(back.GetPoint(t).z, 3, 1e-3);
    o->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST(RenderData, BobbingSwingsAboutTheRestPositionInStepWithItsAnimatorPhase) {
    engine::Engine eng(testsupport::TestOptions());
    GameObject* o = GameObject::Create("float");
    o->transform()->SetLocalPosition({1, 2, 3});
    o->AddComponent<engine::Animator>()->SetFloat("startOffset", 0.25f);  // a quarter period ahead
    auto* bob = o->AddComponent<engine::Bobbing>();
    bob->height = 0.5f;
    bob->period = 2;
    // Eight steps of 0.125 make the second; the height is then 2 + 0.5 * -1 = 1.5.
    eng.Advance(1.0f, 0.125f);  // half a period: sin(2 pi (0.5 + 0.25)) = -1
    EXPECT_NEAR(o->transform()->localPosition().y, 2 - 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().z, 3);
}
