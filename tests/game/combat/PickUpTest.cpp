/*
 * Tests picking items by tapping the screen. A small scene holds the camera with its pick-up
 * manager; a test adds colliders, feeds pointer events to the engine's input and steps frames so
 * the manager casts a ray from the camera. Picks are recorded twice, by the item's own override
 * and by the manager's click event, and the two are compared with what the ray should have met.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/combat/pickups/IPickUpAbleItem.h"
#include "game/combat/pickups/PickAbleIngredient.h"
#include "game/combat/pickups/PickUpAbleManager.h"
#include "game/presentation/animations/TweenAppendSequence.h"
#include "tests/support/TestEngine.h"

using engine::Engine;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The layer the manager's ray looks at; colliders on another layer are ignored.
constexpr int kPickable = 8;

/// An item that notes its own picks.
class RecordingItem : public IPickUpAbleItem {
public:
    // The list is static because items are created inside the cases and a test has no handle on
    // them. It outlives a scene, so the scene's constructor clears it.
    static std::vector<std::string>& Picks() {
        static std::vector<std::string> picks;
        return picks;
    }
    bool PickUp() override {
        Picks().push_back(name());
        // Passes on to the base so that recording does not change the outcome of the pick.
        return IPickUpAbleItem::PickUp();
    }
};

/// A camera at z = -10 looking along +z, a pick-up manager on it, and the picks it reports.
struct PickScene {
    // Declared first so the engine exists before the constructor body creates objects in it, and
    // is destroyed after the other members.
    Engine eng{testsupport::TestOptions()};
    PickUpAbleManager* manager = nullptr;
    std::vector<Temp> events;

    PickScene() {
        RecordingItem::Picks().clear();
        GameObject* camera = GameObject::Create("camera");
        camera->transform()->SetPosition({0, 0, -10});
        manager = camera->AddComponent<PickUpAbleManager>();
        manager->_camera = camera->AddComponent<engine::Camera>();
        // The listener holds this scene's address, so a scene must stay where it was built and not
        // be copied or moved.
        manager->OnIngredientClick.AddListener([this](Temp t) { events.push_back(t); });
    }

    static Vector2 Centre() { return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f}; }

    /// One frame in which a finger touches and lifts at `screen`.
    void Tap(Vector2 screen, int finger = 0) {
        eng.Input().PointerDown(finger, screen);
        // Press and release go into separate frames, so the manager sees the pointer held down for
        // one of them.
        eng.Step(1.0f / 60);
        eng.Input().PointerUp(finger, screen);
        eng.Step(1.0f / 60);
    }
};

GameObject* Sphere(const std::string& name, Vector3 at, int layer = kPickable) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(at);
    object->SetLayer(layer);
    object->AddComponent<engine::SphereCollider>();
    return object;
}

}  // namespace

TEST(PickUp, ATapPicksEveryItemOnLayer8AlongTheRayWithinReach) {
    struct Case {
        const char* name;
        // Objects can be created only once the scene's engine exists, so a case stores how to
        // build them and runs it later.
        std::function<void()> build;
        Vector2 tapFromCentre;
        std::vector<std::string> picked;  // in the order reported
    };
    // Distances count from the camera at z = -10: the item at 1005 is 1015 away and out of reach.
    // "far" is created before "near" but reported after it, so the order comes from the ray and
    // not from creation. A collider without an item does not block those behind it, and a child
    // collider leads to the item on its rigid body.
    const Case cases[] = {
        {"two items on one ray, both picked, nearest first",
         [] {
             Sphere("far", {0, 0, 5})->AddComponent<RecordingItem>();
             Sphere("near", {0, 0, 0})->AddComponent<RecordingItem>();
         },
         {0, 0}, {"near", "far"}},
        {"a tap on empty space", [] { Sphere("item", {0, 0, 0})->AddComponent<RecordingItem>(); }, {200, 300}, {}},
        {"an item outside layer 8", [] { Sphere("item", {0, 0, 0}, 0)->AddComponent<RecordingItem>(); }, {0, 0}, {}},
        {"an item beyond 1000 units", [] { Sphere("item", {0, 0, 1005})->AddComponent<RecordingItem>(); }, {0, 0}, {}},
        {"a layer-8 collider without an item in front of one",
         [] {
             Sphere("plain", {0, 0, -2});
             Sphere("item", {0, 0, 2})->AddComponent<RecordingItem>();
         },
         {0, 0}, {"item"}},
        {"a collider below the item's rigid body",
         [] {
             GameObject* body = GameObject::Create("body");
             body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
             body->AddComponent<RecordingItem>();
             Sphere("part", {0, 0, 0})->transform()->SetParent(body->transform());
         },
         {0, 0}, {"body"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickScene scene;
        c.build();
        scene.Tap(PickScene::Centre() + c.tapFromCentre);
        EXPECT_EQ(RecordingItem::Picks(), c.picked);
        // The manager raises its event once per picked item, so a tap that picks nothing raises
        // none.
        EXPECT_EQ(scene.events, std::vector<Temp>(c.picked.size(), Temp::Something));
    }
}

TEST(PickUp, HoldingPicksOnceAndOnlyThePrimaryPointerPicks) {
    PickScene scene;
    Sphere("item", {0, 0, 0})->AddComponent<RecordingItem>();
    const Vector2 centre = PickScene::Centre();
    scene.eng.Input().PointerDown(0, centre);
    for (int frame = 0; frame < 10; ++frame) {
        scene.eng.Step(1.0f / 60);
        // Moving without lifting continues the same press and must not count as a new tap.
        scene.eng.Input().PointerMove(0, centre + Vector2(0, 1));
    }
    EXPECT_EQ(RecordingItem::Picks().size(), 1u);
    scene.eng.Input().PointerDown(1, centre);  // a second finger while the first is held
    scene.eng.Step(1.0f / 60);
    EXPECT_EQ(RecordingItem::Picks().size(), 1u);
    scene.eng.Input().PointerUp(0, centre);
    scene.eng.Input().PointerUp(1, centre);
    // Both fingers are up before the next tap, so that one can become the primary pointer.
    scene.eng.Step(1.0f / 60);
    scene.Tap(centre, 2);  // a new touch picks the same item again
    scene.Tap(centre, engine::InputQueue::kMouse);
    // One pick from the long hold, one from the new finger and one from the mouse make three.
    EXPECT_EQ(RecordingItem::Picks().size(), 3u);
}

TEST(PickUp, AnIngredientPlaysItsAnimationAndABaseItemOnlyLogs) {
    using Orbel::Animations::TweenAppendSequence;
    for (const bool ingredient : {true, false}) {
        SCOPED_TRACE(ingredient ? "ingredient" : "base item");
        PickScene scene;
        GameObject* item = Sphere("item", {0, 0, 0});
        // Kept inactive while the components are added and filled in, so they wake with their
        // settings complete once it is switched on.
        item->SetActive(false);
        auto* animator = item->AddComponent<TweenAppendSequence>();
        animator->_useDefaultClickAnim = false;
        animator->controlableByScript = true;
        TweenAppendSequence::Animations punch;
        punch.animType = TweenAppendSequence::AnimTypes::scale;
        punch.changeVector = {2, 2, 2};
        punch.duration = 0.1f;
        // One step holding a single animation, played only when a script asks for it, since the
        // click animation is off.
        animator->_animationsSequence = {{{punch}, {}}};
        if (ingredient)
            item->AddComponent<PickAbleIngredient>()->_animator = animator;
        else
            item->AddComponent<IPickUpAbleItem>();
        item->SetActive(true);

        engine::LogCapture log;
        scene.Tap(PickScene::Centre());
        // Longer than the 0.1 second animation, so the final scale is read and not a value on the
        // way.
        scene.eng.Advance(0.5f, 1.0f / 60);
        EXPECT_EQ(log.Count("Picked Up"), 1u);
        EXPECT_EQ(scene.events, std::vector<Temp>{Temp::Something});
        // The scale vector is an end value, not an addition: the ingredient goes from 1 to 2,
        // while the base item keeps its 1.
        EXPECT_EQ(item->transform()->localScale().x, ingredient ? 2 : 1);
    }
}
