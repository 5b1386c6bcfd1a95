#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/Engine.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using engine::Engine;
using engine::GameObject;
namespace Quat = engine::Quat;
using engine::Vector3;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPoseComposesParentTranslationRotationAndScale) {
    Engine eng(testsupport::TestOptions());
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quat::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 1});
    // Yaw +90 turns local forward to world right; scale 2 doubles the offset.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    child->transform()->SetPosition({10, 0, -4});
    ExpectNear(child->transform()->localPosition(), {2, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Engine eng(testsupport::TestOptions());
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({1, 2, 3});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({-5, 0, 0});
    b->transform()->SetRotation(Quat::Euler(0, 45, 0));
    GameObject* c = GameObject::Create("c");
    c->transform()->SetPosition({4, 4, 4});
    c->transform()->SetParent(a->transform());
    c->transform()->SetParent(b->transform());
    ExpectNear(c->transform()->position(), {4, 4, 4});
    c->transform()->SetParent(nullptr);
    ExpectNear(c->transform()->position(), {4, 4, 4});
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->position(), {5, 6, 7});
    EXPECT_THROW(a->transform()->SetParent(c->transform()), std::logic_error);
}

TEST(Transform, HierarchyQueriesWalkDepthFirstInChildOrder) {
    Engine eng(testsupport::TestOptions());
    auto make = [](const char* name, GameObject* parent) {
        GameObject* o = GameObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform());
        o->AddComponent<testsupport::Probe>()->label = name;
        return o;
    };
    GameObject* root = make("root", nullptr);
    GameObject* a = make("a", root);
    make("a1", a);
    GameObject* b = make("b", root);
    make("b1", b)->SetActive(false);
    std::vector<std::string> labels;
    for (auto* p : root->GetComponentsInChildren<testsupport::Probe>()) labels.push_back(p->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"root", "a", "a1", "b"}));
    EXPECT_EQ(root->GetComponentsInChildren<testsupport::Probe>(true).size(), 5u);
    EXPECT_EQ(root->transform()->Find("a/a1")->name(), "a1");
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 0);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(1), a->transform());
    EXPECT_EQ(b->GetComponentInParent<testsupport::Probe>()->label, "b");
    EXPECT_EQ(GameObject::Find("b1"), nullptr);  // inactive objects are not found
}

namespace {
/// The world matrix of `t` composed from the local poses up the parent chain, with nothing cached.
engine::Matrix4x4 ChainMatrix(const engine::Transform* t) {
    engine::Matrix4x4 m(1.0f);
    for (; t; t = t->parent()) {
        const engine::Matrix4x4 local = glm::translate(engine::Matrix4x4(1.0f), t->localPosition()) *
                                        glm::mat4_cast(t->localRotation()) * glm::scale(engine::Matrix4x4(1.0f), t->localScale());
        m = local * m;
    }
    return m;
}
}  // namespace

TEST(Transform, CachedWorldPoseFollowsEveryChangeAboveIt) {
    // A three-level chain read once (so every level is cached), then one change somewhere above the
    // grandchild: its world pose must be the one the parent chain gives now.
    struct Case {
        const char* name;
        std::function<void(GameObject* root, GameObject* middle, GameObject* leaf)> change;
    };
    const Case cases[] = {
        {"root moved", [](GameObject* r, GameObject*, GameObject*) { r->transform()->SetPosition({3, -1, 7}); }},
        {"root turned", [](GameObject* r, GameObject*, GameObject*) { r->transform()->SetRotation(Quat::Euler(10, 70, -20)); }},
        {"root scaled", [](GameObject* r, GameObject*, GameObject*) { r->transform()->SetLocalScale({1, 3, 0.5f}); }},
        {"middle moved locally", [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetLocalPosition({0, 2, 0}); }},
        {"middle re-parented, world pose kept",
         [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetParent(GameObject::Create("other")->transform()); }},
        {"middle re-parented, local pose kept", [](GameObject*, GameObject* m, GameObject*) {
             GameObject* other = GameObject::Create("other");
             other->transform()->SetPosition({-5, 0, 5});
             m->transform()->SetParent(other->transform(), false);
         }},
        {"middle to the root", [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetParent(nullptr, false); }},
        {"leaf itself moved", [](GameObject*, GameObject*, GameObject* l) { l->transform()->Translate({1, 1, 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(testsupport::TestOptions());
        GameObject* root = GameObject::Create("root");
        GameObject* middle = GameObject::Create("middle");
        GameObject* leaf = GameObject::Create("leaf");
        middle->transform()->SetParent(root->transform(), false);
        leaf->transform()->SetParent(middle->transform(), false);
        root->transform()->SetPosition({1, 2, 3});
        middle->transform()->SetLocalRotation(Quat::Euler(0, 45, 0));
        middle->transform()->SetLocalScale({2, 2, 2});
        leaf->transform()->SetLocalPosition({0, 0, 1});
        (void)leaf->transform()->position();  // caches every level
        c.change(root, middle, leaf);
        const engine::Matrix4x4 expected = ChainMatrix(leaf->transform());
        const engine::Matrix4x4 cached = leaf->transform()->localToWorldMatrix();
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) EXPECT_NEAR(cached[col][row], expected[col][row], 1e-4f);
        ExpectNear(leaf->transform()->position(), Vector3(expected[3]));
        ExpectNear(leaf->transform()->InverseTransformPoint(Vector3(expected[3])), {0, 0, 0});
    }
}

TEST(Transform, CachedWorldMatrixIsTheParentsTimesTheLocalOneToTheBit) {
    // Replays depend on world poses not changing by a bit whichever way they are computed: each level's
    // cached matrix must be exactly glm's product of its parent's and its own local matrix.
    Engine eng(testsupport::TestOptions());
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-50, 50);
    std::uniform_real_distribution<float> angle(-180, 180);
    std::uniform_real_distribution<float> scale(0.1f, 3);
    std::vector<engine::Transform*> chain;
    for (int level = 0; level < 6; ++level) {
        engine::Transform* t = GameObject::Create("level")->transform();
        if (!chain.empty()) t->SetParent(chain.back(), false);
        t->SetLocalPosition({coordinate(random), coordinate(random), coordinate(random)});
        t->SetLocalRotation(Quat::Euler(angle(random), angle(random), angle(random)));
        t->SetLocalScale({scale(random), scale(random), scale(random)});
        chain.push_back(t);
    }
    engine::Matrix4x4 expected(1.0f);
    for (const engine::Transform* t : chain) {
        const engine::Matrix4x4 local = glm::translate(engine::Matrix4x4(1.0f), t->localPosition()) *
                                        glm::mat4_cast(t->localRotation()) * glm::scale(engine::Matrix4x4(1.0f), t->localScale());
        expected = t->parent() ? expected * local : local;
        const engine::Matrix4x4 cached = t->localToWorldMatrix();
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) EXPECT_EQ(cached[col][row], expected[col][row]) << col << "," << row;
    }
}

TEST(Transform, CachedPositionsFollowEveryChangeToTheBitWhateverWasReadBefore) {
    // A small tree changed and read in a random order (positions alone, matrices alone, or nothing):
    // every position must be exactly the parent's matrix, composed from the root, applied to the local
    // position, as if nothing were cached.
    Engine eng(testsupport::TestOptions());
    std::mt19937 random(9);
    std::uniform_real_distribution<float> coordinate(-20, 20);
    std::uniform_real_distribution<float> angle(-180, 180);
    std::uniform_real_distribution<float> scale(0.2f, 2);
    std::vector<engine::Transform*> nodes;
    for (int i = 0; i < 10; ++i) {
        engine::Transform* t = GameObject::Create("node")->transform();
        if (i > 0) t->SetParent(nodes[random() % nodes.size()], false);
        nodes.push_back(t);
    }
    const std::function<engine::Matrix4x4(const engine::Transform*)> chainWorld = [&](const engine::Transform* t) {
        const engine::Matrix4x4 local = glm::translate(engine::Matrix4x4(1.0f), t->localPosition()) *
                                        glm::mat4_cast(t->localRotation()) * glm::scale(engine::Matrix4x4(1.0f), t->localScale());
        return t->parent() ? chainWorld(t->parent()) * local : local;
    };
    const auto pick = [&] { return nodes[random() % nodes.size()]; };
    for (int step = 0; step < 400; ++step) {
        engine::Transform* t = pick();
        switch (random() % 7) {
            case 0: t->SetLocalPosition({coordinate(random), coordinate(random), coordinate(random)}); break;
            case 1: t->SetLocalRotation(Quat::Euler(angle(random), angle(random), angle(random))); break;
            case 2: t->SetLocalScale({scale(random), scale(random), scale(random)}); break;
            case 3: {
                engine::Transform* parent = random() % 4 == 0 ? nullptr : pick();
                if (!parent || !parent->IsChildOf(t)) t->SetParent(parent, random() % 2 == 0);
                break;
            }
            case 4: (void)t->localToWorldMatrix(); break;
            default: (void)t->position(); break;
        }
        const engine::Transform* read = pick();
        const Vector3 expected = read->parent() ? Vector3(chainWorld(read->parent()) * glm::vec4(read->localPosition(), 1.0f))
                                                : read->localPosition();
        const Vector3 cached = read->position();
        ASSERT_EQ(cached.x, expected.x) << "step " << step;
        ASSERT_EQ(cached.y, expected.y) << "step " << step;
        ASSERT_EQ(cached.z, expected.z) << "step " << step;
    }
}
