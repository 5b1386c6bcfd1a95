/*
 * Checks two orders that other code can rely on: the enabled components of one type in a world,
 * listed by creation, and the transforms of a hierarchy, depth first. The registry tests switch,
 * move and destroy lights, then compare the names read from the list with the expected ones. The
 * last test compares HierarchyOrder::Before with a walk made through the hierarchy queries.
 * GameObject::Create acts on the current engine's world, so each test or case builds its Engine
 * before any object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/ObjectUtility.h"
#include "engine/render/Light.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Light;

namespace {

/// A light whose own OnEnable and OnDisable do not call the base: registration must not depend on them.
class SelfishLight : public Light {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

// Returns names so that a single comparison covers both membership and order and a failure prints
// readable lists.
std::vector<std::string> Registered(engine::Engine& eng) {
    std::vector<std::string> names;
    for (const Light* light : engine::ComponentRegistry<Light>::Of(eng.world()).items()) names.push_back(light->name());
    return names;
}

}  // namespace

// A light that leaves and returns must take its old place: with "a" disabled and enabled again the
// list is a, b and not b, a.
TEST(ComponentRegistry, ListsExactlyTheEnabledComponentsOnActiveObjectsInCreationOrder) {
    struct Case {
        const char* name;
        std::function<void(GameObject* a, GameObject* b, Light* lightA)> change;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing changed", [](GameObject*, GameObject*, Light*) {}, {"a", "b"}},
        {"disabled", [](GameObject*, GameObject*, Light* l) { l->SetEnabled(false); }, {"b"}},
        {"disabled and enabled again", [](GameObject*, GameObject*, Light* l) { l->SetEnabled(false); l->SetEnabled(true); }, {"a", "b"}},
        {"object deactivated", [](GameObject* a, GameObject*, Light*) { a->SetActive(false); }, {"b"}},
        {"parent deactivated", [](GameObject* a, GameObject*, Light*) {
             GameObject* parent = GameObject::Create("parent");
             a->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         }, {"b"}},
        {"moved under an inactive parent and back", [](GameObject* a, GameObject*, Light*) {
             GameObject* parent = GameObject::Create("parent");
             parent->SetActive(false);
             a->transform()->SetParent(parent->transform());
             // Back at the root, "a" is active again although its own active flag was never
             // touched.
             a->transform()->SetParent(nullptr);
         }, {"a", "b"}},
        {"component destroyed", [](GameObject*, GameObject*, Light* l) { engine::Destroy(l); }, {"b"}},
        {"object destroyed", [](GameObject* a, GameObject*, Light*) { engine::Destroy(a); }, {"b"}},
        {"a later light on an inactive object", [](GameObject*, GameObject*, Light*) {
             GameObject* c = GameObject::Create("c");
             c->SetActive(false);
             // The light is added to an object that is already inactive, so it must stay out of
             // the list even though nobody disabled the light itself.
             c->AddComponent<Light>();
         }, {"a", "b"}},
        {"a later light, activated", [](GameObject*, GameObject*, Light*) {
             GameObject* c = GameObject::Create("c");
             c->SetActive(false);
             c->AddComponent<Light>();
             c->SetActive(true);
         }, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng(testsupport::TestOptions());
        GameObject* a = GameObject::Create("a");
        // The light that the cases change is the one with the empty overrides, so each of them
        // also shows that registration does without the base class's OnEnable and OnDisable.
        Light* lightA = a->AddComponent<SelfishLight>();
        GameObject* b = GameObject::Create("b");
        b->AddComponent<Light>();
        c.change(a, b, lightA);
        eng.Step(0.02f);  // destructions take effect at the end of the frame
        EXPECT_EQ(Registered(eng), c.expected);
    }
}

// Switches 40 lights in bulk, so that many entries leave and return between two reads of the list.
TEST(ComponentRegistry, StaysInCreationOrderThroughCrowdsLeavingAndComingBack) {
    engine::Engine eng(testsupport::TestOptions());
    std::vector<Light*> lights;
    for (int i = 0; i < 40; ++i) lights.push_back(GameObject::Create("light " + std::to_string(i))->AddComponent<Light>());
    const auto& registry = engine::ComponentRegistry<Light>::Of(eng.world());
    // Rounds of switching: few, then most of the lights at once (read between rounds or not), then back.
    const std::function<bool(int, int)> rounds[] = {
        [](int i, int) { return i % 7 != 3; },
        [](int i, int) { return i % 5 == 0; },
        [](int i, int) { return i % 5 == 0 || i > 30; },
        [](int, int) { return true; },
        [](int i, int round) { return (i + round) % 3 == 0; },
        [](int, int) { return false; },
        [](int i, int) { return i % 2 == 1; },
    };
    for (int round = 0; round < static_cast<int>(std::size(rounds)); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> expected;
        for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
            const bool on = rounds[round](i, round);
            // Also called on lights that already have the wanted state: in the round that turns
            // all on, those still enabled must not be listed twice.
            lights[static_cast<size_t>(i)]->SetEnabled(on);
            if (on) expected.push_back(lights[static_cast<size_t>(i)]->name());
        }
        // Membership is checked in every round, so Contains must be right even in the rounds where
        // the ordered list is not read.
        for (size_t i = 0; i < lights.size(); ++i) EXPECT_EQ(registry.Contains(*lights[i]), lights[i]->enabled()) << lights[i]->name();
        // Read after every other round, so that some rounds' leavers meet the next round's comers.
        if (round % 2 == 0 || round + 1 == static_cast<int>(std::size(rounds))) {
            // With seven rounds the list is read in rounds 0, 2, 4 and 6. Round 1 leaves 8 lights
            // on and round 2 switches on 31 to 34 and 36 to 39, so the read after round 2 has to
            // absorb both changes at once.
            EXPECT_EQ(Registered(eng), expected);
        }
    }
}

TEST(HierarchyOrder, FollowsTheDepthFirstWalkOfTheHierarchyQueries) {
    engine::Engine eng(testsupport::TestOptions());
    // laterChild is moved before child: creation order is not hierarchy order.
    GameObject::Create("second");
    GameObject* first = GameObject::Create("first");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(first->transform());
    GameObject::Create("grandchild")->transform()->SetParent(child->transform());
    GameObject* laterChild = GameObject::Create("laterChild");
    laterChild->transform()->SetParent(first->transform());
    // The walk now meets laterChild before child and grandchild, though it was created after both.
    // An order based on creation would fail here.
    laterChild->transform()->SetAsFirstSibling();
    std::vector<GameObject*> walk;  // what the hierarchy queries visit, in their order
    for (GameObject* root : eng.world().activeScene().roots())
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>()) walk.push_back(t->gameObject());
    // A walk that missed objects would leave the loops below with fewer pairs to check, or none.
    ASSERT_EQ(walk.size(), 5u);
    for (size_t i = 0; i < walk.size(); ++i)
        for (size_t j = 0; j < walk.size(); ++j) {
            SCOPED_TRACE(walk[i]->name() + " / " + walk[j]->name());
            // Covers all 25 ordered pairs. For i == j the expected value is false, as an object
            // does not come before itself; sorting needs such a strict order.
            EXPECT_EQ(engine::HierarchyOrder::Before(*walk[i]->transform(), *walk[j]->transform()), i < j);
        }
}
