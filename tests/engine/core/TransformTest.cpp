/*
 * Checks that a transform's world pose, which is cached, stays equal to what its local pose and
 * its parents' poses give, and that the world records which transforms changed. Expected poses are
 * rebuilt from local values alone, by ChainMatrix or by products inside the tests, then compared
 * with what the transform returns, within a tolerance or exactly. The later tests follow a change
 * through three records: the transform's version, the world's epoch and the notes handed out by
 * TakeTransformChanges. An Engine is built before any GameObject is created in each test, and
 * table-driven tests build a new one per case so that no objects or notes carry over.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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
// Compares each component within 1e-4, enough to absorb the rounding of rotations such as a 90
// degree yaw. A failure is reported from inside this helper, so looped callers name their case
// with SCOPED_TRACE.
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
    // Setting a world position has to undo the parent's pose. The offset from the parent is (0, 0,
    // -4); undoing the yaw of 90 turns it into (4, 0, 0), and dividing by the scale of 2 leaves
    // the local (2, 0, 0).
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
    // With the second argument left out the world pose is kept, so the local position is
    // recomputed: under a it becomes (4,4,4) - (1,2,3) = (3,2,1). Moving on to b, which is also
    // turned, must still leave the world position at (4,4,4).
    c->transform()->SetParent(a->transform());
    c->transform()->SetParent(b->transform());
    ExpectNear(c->transform()->position(), {4, 4, 4});
    c->transform()->SetParent(nullptr);
    ExpectNear(c->transform()->position(), {4, 4, 4});
    // Without a parent the local position was (4,4,4). Passing false keeps that local value under
    // a, so the world position shifts to (4,4,4) + (1,2,3) = (5,6,7).
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->position(), {5, 6, 7});
    // c is now a child of a, so putting a under c would close a loop that no walk up the parents
    // could leave. The call must throw instead.
    EXPECT_THROW(a->transform()->SetParent(c->transform()), std::logic_error);
}

TEST(Transform, HierarchyQueriesWalkDepthFirstInChildOrder) {
    Engine eng(testsupport::TestOptions());
    // Builds one named object with a Probe labelled alike, so a query's result can be read as a
    // list of names. Children are appended in the order of the calls, which the expected lists
    // rely on.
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
    // b1 is switched off to tell the two forms of the component query apart: the default one skips
    // it and finds four probes, while passing true finds all five.
    make("b1", b)->SetActive(false);
    std::vector<std::string> labels;
    for (auto* p : root->GetComponentsInChildren<testsupport::Probe>()) labels.push_back(p->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"root", "a", "a1", "b"}));
    EXPECT_EQ(root->GetComponentsInChildren<testsupport::Probe>(true).size(), 5u);
    EXPECT_EQ(root->transform()->Find("a/a1")->name(), "a1");
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 0);
    // Moving a to the end shifts b down to index 0 and leaves a at index 1, the last of the two
    // children.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(1), a->transform());
    // The upward search begins at the object itself: b has its own Probe, so the answer is "b" and
    // not the parent's "root".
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
        // The loop goes from the leaf upwards, so each parent's matrix is multiplied on from the
        // left. For a leaf L under M under R, m becomes L, then M * L, then R * (M * L).
        m = local * m;
    }
    return m;
}
}  // namespace

// If a change failed to reach a cached level below it, the leaf would still report its old pose.
// Before the change the leaf stands at its local (0,0,1), doubled and turned 45 degrees by the
// middle and then moved by the root: about (2.414, 2, 4.414).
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
             // The middle keeps its turn and scale but now hangs from (-5, 0, 5), so the leaf
             // should end near (-3.586, 0, 6.414).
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
        // The expected matrix is composed after the change, from the local values as they are now.
        // The case that keeps the world pose therefore also checks that the recomputed local pose
        // and the cached matrix agree.
        const engine::Matrix4x4 expected = ChainMatrix(leaf->transform());
        const engine::Matrix4x4 cached = leaf->transform()->localToWorldMatrix();
        // The whole matrix is compared and not just the position, because a scale that differs by
        // axis above a turned middle gives a shear that position alone would not show.
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) EXPECT_NEAR(cached[col][row], expected[col][row], 1e-4f);
        // Column 3 of the matrix holds the translation, which is the leaf's world position. Taken
        // back through the inverse it must land on the leaf's own origin.
        ExpectNear(leaf->transform()->position(), Vector3(expected[3]));
        ExpectNear(leaf->transform()->InverseTransformPoint(Vector3(expected[3])), {0, 0, 0});
    }
}

TEST(Transform, CachedWorldMatrixIsTheParentsTimesTheLocalOneToTheBit) {
    // Replays depend on world poses not changing by a bit whichever way they are computed: each level's
    // cached matrix must be exactly glm's product of its parent's and its own local matrix.
    Engine eng(testsupport::TestOptions());
    // The fixed seed repeats the same draws on every run of a build, so a mismatch can be
    // reproduced.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-50, 50);
    std::uniform_real_distribution<float> angle(-180, 180);
    std::uniform_real_distribution<float> scale(0.1f, 3);
    std::vector<engine::Transform*> chain;
    for (int level = 0; level < 6; ++level) {
        engine::Transform* t = GameObject::Create("level")->transform();
        // Each new transform goes under the previous one, giving a single chain of six levels.
        // Passing false avoids recomputing a local pose, and all three local values are set right
        // afterwards anyway.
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
        // The grouping matters because float products are not associative. Going down from the
        // root gives (L0 * L1) * L2, the same as parent times local at each level, while
        // ChainMatrix groups as L0 * (L1 * L2) and may differ in the last bits. That is why it is
        // not used here.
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
        // The parent is drawn from the nodes already stored, and t is stored only afterwards, so
        // the start is always one tree rooted at the first node and cannot hold a loop.
        if (i > 0) t->SetParent(nodes[random() % nodes.size()], false);
        nodes.push_back(t);
    }
    // Recurses to the root first and multiplies on the way back down, which keeps the
    // parent-times-local grouping that an exact comparison needs. It is a std::function because a
    // lambda cannot call itself by name.
    const std::function<engine::Matrix4x4(const engine::Transform*)> chainWorld = [&](const engine::Transform* t) {
        const engine::Matrix4x4 local = glm::translate(engine::Matrix4x4(1.0f), t->localPosition()) *
                                        glm::mat4_cast(t->localRotation()) * glm::scale(engine::Matrix4x4(1.0f), t->localScale());
        return t->parent() ? chainWorld(t->parent()) * local : local;
    };
    const auto pick = [&] { return nodes[random() % nodes.size()]; };
    for (int step = 0; step < 400; ++step) {
        engine::Transform* t = pick();
        // Draws 0 to 3 change something, 4 reads the matrix, and both 5 and 6 read the position.
        // Mixing them leaves nodes with different parts of their pose cached when the next change
        // arrives.
        switch (random() % 7) {
            case 0: t->SetLocalPosition({coordinate(random), coordinate(random), coordinate(random)}); break;
            case 1: t->SetLocalRotation(Quat::Euler(angle(random), angle(random), angle(random))); break;
            case 2: t->SetLocalScale({scale(random), scale(random), scale(random)}); break;
            case 3: {
                // One draw in four detaches the node. A parent that lies below t is skipped, since
                // that re-parenting would throw, and the world pose is kept in about half of the
                // others.
                engine::Transform* parent = random() % 4 == 0 ? nullptr : pick();
                if (!parent || !parent->IsChildOf(t)) t->SetParent(parent, random() % 2 == 0);
                break;
            }
            case 4: (void)t->localToWorldMatrix(); break;
            default: (void)t->position(); break;
        }
        // The node read is drawn separately from the one changed, so it is often a descendant or
        // an unrelated node. Both a missed update and one that spoils another node's cache can
        // show up.
        const engine::Transform* read = pick();
        // The w of 1 lets the parent's translation take part. The node's own rotation and scale
        // are left out because they do not move its origin, and a node without a parent stands
        // exactly at its local position.
        const Vector3 expected = read->parent() ? Vector3(chainWorld(read->parent()) * glm::vec4(read->localPosition(), 1.0f))
                                                : read->localPosition();
        const Vector3 cached = read->position();
        // Stops at the first mismatch, since later steps would build on the same wrong state; the
        // step number tells how far the sequence ran.
        ASSERT_EQ(cached.x, expected.x) << "step " << step;
        ASSERT_EQ(cached.y, expected.y) << "step " << step;
        ASSERT_EQ(cached.z, expected.z) << "step " << step;
    }
}

namespace {
/// The transforms the world's change notes name now, in the order they were first noted.
std::vector<engine::Transform*> TakeNotes(engine::World& world) {
    std::vector<engine::Transform*> visited;
    // Taking the notes also uses them up: a second call with no change in between returns nothing.
    // Tests call this once after their set-up to drop the notes it left.
    world.TakeTransformChanges([&](engine::Transform& t) { visited.push_back(&t); });
    return visited;
}

// Compares bytes where == would compare values, so 0.0f and -0.0f count as different. It suits
// types made of floats alone, as padding bytes would be compared too.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

TEST(Transform, SettingWhatItHoldsToTheBitIsNoChange) {
    // No version, no epoch, no note and no dirty subtree for a value it already holds; a value that
    // differs by any bit (a zero's sign too) is a change.
    struct Case {
        const char* name;
        std::function<void(engine::Transform&)> set;
        // Whether the setter must count as a change; the version, the epoch and the notes are all
        // checked against this one flag.
        bool changes;
    };
    const Case cases[] = {
        {"same local position", [](engine::Transform& t) { t.SetLocalPosition(t.localPosition()); }, false},
        {"same local rotation", [](engine::Transform& t) { t.SetLocalRotation(t.localRotation()); }, false},
        {"same local scale", [](engine::Transform& t) { t.SetLocalScale(t.localScale()); }, false},
        {"same world position again", [](engine::Transform& t) { t.SetPosition({4, 5, 6}); }, false},
        {"same world rotation again", [](engine::Transform& t) { t.SetRotation(Quat::Euler(10, 20, 30)); }, false},
        {"same pose at once again",
         [](engine::Transform& t) { t.SetPositionAndRotation({4, 5, 6}, Quat::Euler(10, 20, 30)); }, false},
        {"another local position", [](engine::Transform& t) { t.SetLocalPosition(t.localPosition() + Vector3(0, 1e-3f, 0)); }, true},
        {"negative zero for zero", [](engine::Transform& t) { t.SetLocalScale({1, 1, -0.0f}); }, true},
        {"another world rotation", [](engine::Transform& t) { t.SetRotation(Quat::Euler(10, 20, 31)); }, true},
        {"only the rotation differs at once",
         [](engine::Transform& t) { t.SetPositionAndRotation({4, 5, 6}, Quat::Euler(10, 21, 30)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(testsupport::TestOptions());
        engine::World& world = eng.world();
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetPosition({1, 2, 3});
        parent->transform()->SetRotation(Quat::Euler(0, 35, 0));
        parent->transform()->SetLocalScale({2, 0.5f, 3});
        GameObject* object = GameObject::Create("object");
        GameObject* child = GameObject::Create("child");
        object->transform()->SetParent(parent->transform());
        child->transform()->SetParent(object->transform());
        // The zero on z is what the negative zero case replaces; the two are equal under ==, so
        // only a comparison of bits sees that change. It is set after the child was attached with
        // its world pose kept, because a zero scale cannot be inverted.
        object->transform()->SetLocalScale({1, 1, 0});
        // The cases that set the same world pose again repeat exactly these numbers. Under the
        // same parent they convert to the same local bits, which is what makes them no change.
        object->transform()->SetPositionAndRotation({4, 5, 6}, Quat::Euler(10, 20, 30));
        // Moves are noted only for watched transforms, so without this the cases that expect a
        // note would find none.
        world.Watch(*object->transform());
        (void)TakeNotes(world);
        const Vector3 childBefore = child->transform()->position();  // caches the subtree
        const uint64_t version = object->transform()->version();
        const uint64_t epoch = world.transformEpoch();

        c.set(*object->transform());
        EXPECT_EQ(object->transform()->version() != version, c.changes);
        EXPECT_EQ(world.transformEpoch() != epoch, c.changes);
        EXPECT_EQ(TakeNotes(world), c.changes ? std::vector{object->transform()} : std::vector<engine::Transform*>{});
        // The child's cached pose is right either way.
        const engine::Matrix4x4 expected = ChainMatrix(child->transform());
        const Vector3 childNow = child->transform()->position();
        // With no change the child must return the very same bits as before. After a change only
        // closeness is asked for, since ChainMatrix groups its products differently.
        if (!c.changes) {
            EXPECT_TRUE(SameBits(childNow, childBefore));
        }
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(childNow[i], expected[3][i], 1e-4f);
    }
}

TEST(Transform, PoseAtOnceIsPositionThenRotationToTheBitInOneChange) {
    Engine eng(testsupport::TestOptions());
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-30, 30);
    std::uniform_real_distribution<float> angle(-180, 180);
    std::uniform_real_distribution<float> scale(0.3f, 2.5f);
    const auto randomRotation = [&] { return Quat::Euler(angle(random), angle(random), angle(random)); };
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        // Under no parent in the first round, then under a random two-level chain.
        engine::Transform* parent = nullptr;
        if (round > 0) {
            engine::Transform* top = GameObject::Create("top")->transform();
            parent = GameObject::Create("parent")->transform();
            parent->SetParent(top, false);
            for (engine::Transform* t : {top, parent}) {
                t->SetLocalPosition({coordinate(random), coordinate(random), coordinate(random)});
                t->SetLocalRotation(randomRotation());
                t->SetLocalScale({scale(random), scale(random), scale(random)});
            }
        }
        engine::Transform* once = GameObject::Create("once")->transform();
        engine::Transform* twice = GameObject::Create("twice")->transform();
        once->SetParent(parent, false);
        twice->SetParent(parent, false);
        const Vector3 p(coordinate(random), coordinate(random), coordinate(random));
        // Scaling all four components gives a quaternion of length 1.5, so the combined setter
        // must treat an unnormalized rotation just as SetRotation does.
        const engine::Quaternion q = randomRotation() * 1.5f;  // not normalized
        // Read after SetParent so that only the pose call is counted. Position and rotation both
        // go in, yet the version may rise by one only.
        const uint64_t version = once->version();
        once->SetPositionAndRotation(p, q);
        twice->SetPosition(p);
        twice->SetRotation(q);
        EXPECT_EQ(once->version(), version + 1);
        EXPECT_TRUE(SameBits(once->localPosition(), twice->localPosition()));
        EXPECT_TRUE(SameBits(once->localRotation(), twice->localRotation()));
    }
}

TEST(World, ChangeNotesNameEachChangedTransformOnceAndSkipDeletedOnes) {
    Engine eng(testsupport::TestOptions());
    engine::World& world = eng.world();
    engine::Transform* a = GameObject::Create("a")->transform();
    engine::Transform* b = GameObject::Create("b")->transform();
    engine::Transform* c = GameObject::Create("c")->transform();
    engine::Transform* d = GameObject::Create("d")->transform();
    for (engine::Transform* t : {a, b, c, d}) world.Watch(*t);
    (void)TakeNotes(world);

    // Each once, in the order first noted; one deleted meanwhile is left out.
    c->SetLocalPosition({1, 0, 0});
    a->SetLocalPosition({1, 0, 0});
    b->SetLocalPosition({1, 0, 0});
    // A second change to c adds no second note and does not move the first. The notes stand as c,
    // a, b, and once b is deleted the take yields c, a.
    c->SetLocalScale({2, 2, 2});
    world.Destroy(*b->gameObject());
    world.FlushDestroyed(0);
    EXPECT_EQ(TakeNotes(world), (std::vector{c, a}));
    EXPECT_TRUE(TakeNotes(world).empty());

    // A visit may change transforms (noted for the next take, its own included) and delete noted ones
    // not visited yet (skipped).
    a->SetLocalPosition({2, 0, 0});
    c->SetLocalPosition({2, 0, 0});
    d->SetLocalPosition({2, 0, 0});
    std::vector<engine::Transform*> visited;
    // The notes stand as a, c, d. The visit to a changes a again and deletes c, so this take goes
    // on straight to d, and the new note for a is left for the next take.
    world.TakeTransformChanges([&](engine::Transform& t) {
        visited.push_back(&t);
        if (&t != a) return;
        a->SetLocalPosition({3, 0, 0});
        world.Destroy(*c->gameObject());
        world.FlushDestroyed(0);
    });
    EXPECT_EQ(visited, (std::vector{a, d}));
    EXPECT_EQ(TakeNotes(world), (std::vector{a}));
}

TEST(World, ChangeNotesNameWatchedTransformsAndEveryReparenting) {
    Engine eng(testsupport::TestOptions());
    engine::World& world = eng.world();
    engine::Transform* watched = GameObject::Create("watched")->transform();
    engine::Transform* other = GameObject::Create("other")->transform();
    world.Watch(*watched);
    (void)TakeNotes(world);

    // The unwatched move comes first, so a note for it would show up ahead of the watched one.
    other->SetLocalPosition({1, 0, 0});
    watched->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(TakeNotes(world), (std::vector{watched}));
    const uint64_t epoch = world.transformEpoch();
    other->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(world.transformEpoch(), epoch + 1);  // the epoch counts every change all the same

    // Re-parenting is noted watched or not, and said so while the notes are taken.
    other->SetParent(watched);
    std::vector<std::pair<engine::Transform*, bool>> seen;
    world.TakeTransformChanges([&](engine::Transform& t) { seen.push_back({&t, t.reparented()}); });
    EXPECT_EQ(seen, (std::vector<std::pair<engine::Transform*, bool>>{{other, true}}));

    world.UnwatchAll();
    watched->SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(TakeNotes(world).empty());
}
