#include <gtest/gtest.h>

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
