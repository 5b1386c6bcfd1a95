/*
 * Checks a controller that plays visual effects from a pool, and a component that places two
 * confetti emitters relative to a camera. The controller collects the active effects under its
 * holder in the first engine step, so the tests fill in its fields before that step. SetVFX then
 * walks the pool in order, tints the effects it passes and plays the first free one of the wanted
 * type; if there is none, it copies a template into the pool or logs an error. An effect goes back
 * to being free when its duration ends or vfxReset is called.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/vfx/PlacingConfetti.h"
#include "game/presentation/vfx/VFXController.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"

using Orbel::Visual::VFX;
using Orbel::Visual::VFXController;
using Type = Orbel::Visual::VFXtypes::VFXTypes;

namespace {

using testsupport::kFrame;
// Where an effect is put once its duration has ended. No test plays an effect at this point, so
// finding one here shows that it was moved.
const engine::Vector3 kParking{0, 0, 10};

/// An effect object of `type` lasting one second, with one particle system that it plays and paints.
VFX* Effect(const std::string& name, Type type, engine::Transform* parent) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform()->SetParent(parent);
    auto* system = o->AddComponent<engine::ParticleSystem>();
    // Particles must come from the effect being played, not from the object becoming active.
    system->playOnAwake = false;
    system->burst = 5;
    auto* vfx = o->AddComponent<VFX>();
    vfx->type = type;
    vfx->duration = 1;
    vfx->PS = {system};
    vfx->paintable = {system};
    return vfx;
}

/// A controller whose holder has one active coinShower and one inactive hair effect, with a coinShower
/// template and no template for the other types.
class VFXControllerTest : public ::testing::Test {
protected:
    // The engine is a member, so it exists before this body creates objects. The template sits
    // under an inactive parent, which keeps it from running in the scene.
    VFXControllerTest() {
        engine::GameObject* templates = engine::GameObject::Create("templates");
        templates->SetActive(false);
        engine::Transform* holder = engine::GameObject::Create("holder")->transform();
        pooled = Effect("pooled shower", Type::coinShower, holder);
        Effect("inactive hair", Type::hair, holder)->gameObject()->SetActive(false);
        controller = engine::GameObject::Create("vfx")->AddComponent<VFXController>();
        // Set after the component is added but before the first step, because the pool is
        // collected from this holder during that step.
        controller->VFXPullHolder = holder;
        controller->VFXs = {Effect("shower template", Type::coinShower, templates->transform())};
        controller->DefaultGradient = engine::Gradient({{engine::Color::green(), 0}}, {{1, 0}});
        eng.Step(kFrame);  // Start collects the pool
    }
    // Uses at(), so an index beyond the pool throws and fails the test instead of reading past the
    // end.
    VFX& Pooled(size_t i) const { return *controller->vfxPull.at(i); }

    engine::Engine eng{testsupport::TestOptions()};
    VFXController* controller = nullptr;
    VFX* pooled = nullptr;
};

TEST_F(VFXControllerTest, EffectsArePooledByTypeGrowWhenBusyAndComeBackAfterTheirDuration) {
    ASSERT_EQ(controller->vfxPull.size(), 1u);  // the inactive effect is not collected
    // Collecting an effect also switches its object off until it is played.
    EXPECT_FALSE(pooled->gameObject()->activeSelf());
    EXPECT_EQ(controller->currentGradient, controller->DefaultGradient);

    controller->SetVFX({1, 2, 3}, Type::coinShower);
    eng.Step(kFrame);
    controller->SetVFX({4, 5, 6}, Type::coinShower);  // the first is still busy: the pool grows
    ASSERT_EQ(controller->vfxPull.size(), 2u);
    const struct {
        size_t index;
        engine::Vector3 position;
    } busy[] = {{0, {1, 2, 3}}, {1, {4, 5, 6}}};
    // No step lies between the second SetVFX and these checks, so the second effect's position,
    // colour and first particles must come from the call itself.
    for (const auto& b : busy) {
        VFX& vfx = Pooled(b.index);
        EXPECT_TRUE(vfx.inUse) << b.index;
        EXPECT_TRUE(vfx.gameObject()->activeInHierarchy()) << b.index;
        EXPECT_EQ(vfx.transform()->position(), b.position) << b.index;
        EXPECT_GT(vfx.PS[0]->particleCount(), 0) << b.index;
        EXPECT_EQ(vfx.PS[0]->startGradient, controller->DefaultGradient) << b.index;
    }
    // The copy belongs to the holder and not to the template's inactive parent, under which it
    // could not be active in the hierarchy.
    EXPECT_EQ(Pooled(1).transform()->parent(), controller->VFXPullHolder.get());

    // Longer than the one-second duration, with enough to spare for the second effect, which
    // started a frame after the first.
    eng.Advance(1.1f, kFrame);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(Pooled(i).inUse) << i;
        EXPECT_FALSE(Pooled(i).gameObject()->activeSelf()) << i;
        EXPECT_EQ(Pooled(i).transform()->position(), kParking) << i;
    }
    // Both effects are free again, so the first in pool order is taken and the pool stays at two.
    controller->SetVFX({7, 8, 9}, Type::coinShower);
    EXPECT_EQ(controller->vfxPull.size(), 2u);
    EXPECT_TRUE(Pooled(0).inUse);
    EXPECT_FALSE(Pooled(1).inUse);
}

TEST_F(VFXControllerTest, ATypeWithoutATemplateLogsItsNameAndPlaysNothing) {
    for (const auto& [type, name] : {std::pair{Type::spray, "spray"}, {Type::flyingCoins, "flyingCoins"}}) {
        engine::LogCapture log;
        controller->SetVFX({1, 1, 1}, type);
        EXPECT_EQ(log.Entries(), (std::vector<engine::LogCapture::Entry>{
                                     {engine::LogLevel::Error, std::string("VFX Controller doesn`t hold prefab of type: ") + name}}));
        // The pool neither grows nor lends out its free coinShower in place of the type that was
        // asked for.
        EXPECT_EQ(controller->vfxPull.size(), 1u);
        EXPECT_FALSE(pooled->inUse);
    }
}

TEST_F(VFXControllerTest, SetColorTintsEveryPooledEffectAtRandomWithAnOpaqueSingleColour) {
    controller->SetVFX({0, 0, 0}, Type::coinShower);
    controller->SetVFX({0, 0, 0}, Type::coinShower);  // two busy effects
    const engine::Gradient opaqueRed({{engine::Color::red(), 0}}, {{1, 0}});
    // Both reds must end up as the same opaque gradient: the alpha of 0.5 is dropped.
    for (const engine::Color red : {engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 0.5f)}) {
        // Clears the tint first. Without this, the second pass could succeed on the red left over
        // from the first.
        controller->SetColor(engine::Gradient{});
        controller->SetColor(red);
        EXPECT_EQ(controller->currentGradient, opaqueRed);
        for (const auto& vfx : controller->vfxPull) {
            EXPECT_EQ(vfx->paintable[0]->startGradient, opaqueRed);
            EXPECT_EQ(vfx->paintable[0]->startColorMode, engine::ParticleSystem::StartColorMode::RandomColor);
        }
    }
    // Called on the effect itself, SetColor uses the Gradient mode, whereas the controller's
    // SetColor has just set RandomColor on the same system.
    pooled->SetColor(opaqueRed);  // the effect's own plain mode
    EXPECT_EQ(pooled->paintable[0]->startColorMode, engine::ParticleSystem::StartColorMode::Gradient);
}

TEST(VFXControllerWalk, APlayTintsThePoolUpToTheChosenEffectAndReusesTheFirstFreeOfItsType) {
    engine::Engine eng(testsupport::TestOptions());
    engine::Transform* holder = engine::GameObject::Create("holder")->transform();
    const Type types[] = {Type::hair, Type::coinShower, Type::hair, Type::coinShower};
    std::vector<engine::Gradient> own;  // each effect's colour before the controller tints it
    for (size_t i = 0; i < std::size(types); ++i) {
        VFX* vfx = Effect("effect " + std::to_string(i), types[i], holder);
        // Red values of 0.1, 0.2, 0.3 and 0.4 tell the effects apart, so an untouched one can be
        // recognised by its own colour.
        own.push_back(engine::Gradient({{engine::Color(0.1f * static_cast<float>(i + 1), 0, 0, 1), 0}}, {{1, 0}}));
        vfx->paintable[0]->SetStartColor(own.back(), engine::ParticleSystem::StartColorMode::Gradient);
    }
    // This controller gets no templates, so the plays below have to be served by the four
    // collected effects.
    auto* controller = engine::GameObject::Create("vfx")->AddComponent<VFXController>();
    controller->VFXPullHolder = holder;
    controller->DefaultGradient = engine::Gradient({{engine::Color::green(), 0}}, {{1, 0}});
    eng.Step(kFrame);
    ASSERT_EQ(controller->vfxPull.size(), std::size(types));
    const engine::Gradient blue({{engine::Color::blue(), 0}}, {{1, 0}});
    const auto paintOf = [&](size_t i) { return controller->vfxPull[i]->paintable[0]; };
    // The rows build on each other: no step runs between them, so chosen effects stay busy and
    // tints stay on. The third row wants hair, finds effect 0 busy, passes the shower at 1 and
    // takes 2, which leaves effect 3 with its own colour.
    const struct {
        const char* step;
        Type type;
        size_t chosen;
        std::vector<const engine::Gradient*> colours;  // per effect afterwards; nullptr: its own
        bool gradientSetDirectly;
    } plays[] = {
        {"first hair", Type::hair, 0, {&controller->DefaultGradient, nullptr, nullptr, nullptr}, false},
        {"first shower", Type::coinShower, 1, {&controller->DefaultGradient, &controller->DefaultGradient, nullptr, nullptr}, false},
        {"the first hair is busy", Type::hair, 2, {&controller->DefaultGradient, &controller->DefaultGradient, &controller->DefaultGradient, nullptr}, false},
        {"a gradient set directly reaches every effect walked", Type::coinShower, 3, {&blue, &blue, &blue, &blue}, true},
    };
    for (const auto& play : plays) {
        // This changes the field alone. The SetVFX that follows brings blue to the effects, and
        // since it has to walk as far as index 3, it repaints the busy ones on the way.
        if (play.gradientSetDirectly) controller->currentGradient = blue;
        controller->SetVFX({1, 0, 0}, play.type);
        EXPECT_TRUE(controller->vfxPull[play.chosen]->inUse) << play.step;
        for (size_t i = 0; i < std::size(types); ++i) {
            const engine::Gradient& expected = play.colours[i] ? *play.colours[i] : own[i];
            EXPECT_EQ(paintOf(i)->startGradient, expected) << play.step << ", effect " << i;
            EXPECT_EQ(paintOf(i)->startColorMode, play.colours[i] ? engine::ParticleSystem::StartColorMode::RandomColor
                                                                  : engine::ParticleSystem::StartColorMode::Gradient)
                << play.step << ", effect " << i;
        }
    }
    // Freed out of order: the next hair is the first free one in pool order, and nothing grows.
    controller->vfxReset(controller->vfxPull[2].get());
    // Effect 2 was freed before this one, so handing effects out in the order they were freed
    // would pick 2 next. Going by pool order picks 0.
    controller->vfxReset(controller->vfxPull[0].get());
    controller->SetVFX({2, 0, 0}, Type::hair);
    EXPECT_EQ(controller->vfxPull[0]->transform()->position(), engine::Vector3(2, 0, 0));
    EXPECT_FALSE(controller->vfxPull[2]->inUse);
    controller->SetVFX({3, 0, 0}, Type::hair);
    EXPECT_EQ(controller->vfxPull[2]->transform()->position(), engine::Vector3(3, 0, 0));
    EXPECT_EQ(controller->vfxPull.size(), std::size(types));
}

TEST(PlacingConfetti, PutsTheEmittersBeyondTheUpperCornersInFrontOfTheCameraEachTimeItIsEnabled) {
    engine::Engine eng(testsupport::TestOptions());
    engine::Screen::SetSize(1080, 1920);
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // Away from the origin and tilted by 30 degrees, so the emitters can land correctly only if
    // the camera's position and rotation are used.
    camera->transform()->SetPosition({2, 10, -4});
    camera->transform()->SetEulerAngles({30, 0, 0});
    engine::GameObject* confettiObject = engine::GameObject::Create("confetti");
    // Kept inactive until the camera, emitters and offset are set, because the placing happens on
    // enabling.
    confettiObject->SetActive(false);
    auto* confetti = confettiObject->AddComponent<Orbel::Visual::PlacingConfetti>();
    confetti->camera = camera;
    confetti->left = engine::GameObject::Create("left")->transform();
    confetti->right = engine::GameObject::Create("right")->transform();
    confetti->offset = 0.25f;
    // The emitters are sent back to the origin before the second enabling, so the second round
    // fails unless they are placed anew.
    for (int enabling = 0; enabling < 2; ++enabling) {
        confetti->left->SetPosition({0, 0, 0});
        confetti->right->SetPosition({0, 0, 0});
        confettiObject->SetActive(true);
        // Undo the outward and forward shifts, then ask the camera where the points are on the screen.
        const engine::Vector3 left = camera->WorldToScreenPoint(confetti->left->position() + engine::Vector3(0.25f, 0, -5));
        // The shifts to undo run along the world axes: 0.25 outward in x and 5 forward in z. With
        // the camera tilted, 5 along its view direction would be a different point.
        const engine::Vector3 right = camera->WorldToScreenPoint(confetti->right->position() - engine::Vector3(0.25f, 0, 5));
        EXPECT_NEAR(left.x, 0, 0.05f);
        // Four fifths of the screen height: 1920 * 0.8 = 1536. The right emitter stands higher, at
        // 1920 - 274 = 1646.
        EXPECT_NEAR(left.y, 1536, 0.05f);
        EXPECT_NEAR(right.x, 1080, 0.05f);
        EXPECT_NEAR(right.y, 1920 - 1920 / 7, 0.05f);  // 1646: the division drops the remainder
        // With the forward shift taken off, the point lies on the near clipping plane.
        EXPECT_NEAR(left.z, camera->nearClipPlane, 1e-4f);
        confettiObject->SetActive(false);
    }
}

}  // namespace
