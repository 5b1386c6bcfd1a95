/*
 * Tests how the pool hands out and takes back members that share one type code but differ in
 * class. Get looks among the members put away for one of the asked class, and copies a template
 * when there is none; Add puts a member away and switches it off. The fixture holds an engine, a
 * pool with two templates and a parent, and the members count their Off and Reset calls so that
 * the tests can see what the pool did. Scales and positions are chosen so that a fresh copy and a
 * reused member can be told apart.
 */
#include <gtest/gtest.h>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/pool/Pool.h"
#include "tests/support/TestEngine.h"

namespace {

/// A pool member that counts what the pool asked of it.
class Cell : public engine::Behaviour, public IPoolable {
public:
    int32_t offs = 0;
    int32_t resets = 0;
    // Wall inherits this, so both classes share one list in the pool and the class alone tells
    // them apart.
    UnitType Type() const override { return UnitType::Cell; }
    engine::Transform* Transform() const override { return transform(); }
    void Off() override { ++offs; }
    void Reset() override { ++resets; }
};
/// A member of the same type code that is not a Cell.
class Wall : public Cell {};

engine::EngineOptions PoolOptions() {
    engine::EngineOptions options = testsupport::TestOptions();
    // Runs while the argument for the engine's constructor is being built, so the component types
    // are installed before that engine exists.
    engine::Engine::InstallModule({"pool-tests", [](engine::TypeRegistry& r) {
                                       r.Component<Cell>("PoolTest.Cell", [](engine::TypeBuilder<Cell>& t) {
                                           t.Base<engine::Behaviour>().Field("resets", &Cell::resets);
                                       });
                                       r.Component<Wall>("PoolTest.Wall", [](engine::TypeBuilder<Wall>& t) { t.Base<Cell>(); });
                                   },
                                   nullptr});
    return options;
}

template <class T>
T* Member(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        pool = engine::GameObject::Create("pool")->AddComponent<Pool>();
        engine::GameObject* holder = engine::GameObject::Create("templates");
        // Children of an inactive object are inactive too, so the templates take no part in the
        // frames.
        holder->SetActive(false);
        auto* wallPrefab = Member<Wall>("wall template");  // not a Cell of its own kind: listed first
        auto* cellPrefab = Member<Cell>("cell template");
        for (Cell* prefab : {static_cast<Cell*>(wallPrefab), cellPrefab}) {
            prefab->transform()->SetParent(holder->transform());
            // Differs from `half`, so the scale shows which path Get took: 2 for a fresh copy, 0.5
            // for a member that was put away.
            prefab->transform()->SetLocalScale({2, 2, 2});
            prefab->transform()->SetPosition({3, 0, 4});
        }
        pool->IPullablePrefabs = {engine::Ref<engine::Component>(wallPrefab), engine::Ref<engine::Component>(cellPrefab)};
        parent = engine::GameObject::Create("parent")->transform();
        parent->SetPosition({10, 0, 0});
    }

    // Initialised before the constructor's body runs, which already creates objects and so needs a
    // live engine.
    engine::Engine eng{PoolOptions()};
    Pool* pool = nullptr;
    engine::Transform* parent = nullptr;
    const engine::Vector3 half{0.5f, 0.5f, 0.5f};
};

TEST_F(PoolTest, AFreshCopyKeepsItsTemplatesScaleAndAMemberPutAwayComesBackScaledUnderTheParent) {
    Wall* fresh = pool->Get<Wall>(UnitType::Cell, half, parent);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "wall template(Clone)");
    EXPECT_EQ(fresh->resets, 1);
    EXPECT_EQ(fresh->transform()->parent(), parent);
    // The parent stands at (10, 0, 0), so the copy's local x must be -7. Had the template's
    // position been taken as local, x would be 13 here.
    EXPECT_EQ(fresh->transform()->position(), engine::Vector3(3, 0, 4));  // world position kept
    EXPECT_EQ(fresh->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_TRUE(pool->pullableLists.empty());  // a fresh copy is not recorded

    // Detached first, so that the parent check further down proves that Get attached it again.
    fresh->transform()->SetParent(nullptr);
    pool->Add(fresh);
    EXPECT_EQ(fresh->offs, 1);
    EXPECT_EQ(pool->Get<Wall>(UnitType::Cell, half, parent), fresh);
    EXPECT_EQ(fresh->resets, 2);
    EXPECT_EQ(fresh->transform()->parent(), parent);
    EXPECT_EQ(fresh->transform()->localScale(), half);
    EXPECT_TRUE(pool->pullableLists[UnitType::Cell].empty());
}

TEST_F(PoolTest, GetTakesTheOldestMemberOfTheAskedKindAndLeavesTheOthersPutAway) {
    auto* wall = Member<Wall>("wall");
    auto* cell = Member<Cell>("cell");
    auto* gone = Member<Cell>("gone");
    auto* later = Member<Cell>("later");
    // The list now reads wall, gone, cell, later. The member to be destroyed sits in the middle,
    // so Get has to pass over it to reach the rest.
    for (Cell* member : {static_cast<Cell*>(wall), gone, cell, later}) pool->Add(member);
    pool->Add(cell);  // already put away: no second entry
    engine::Destroy(gone->gameObject());
    // The step lets the destruction take effect while the pool still has the entry in its list.
    eng.Step(0.02f);

    // Walls are Cells too; asking for a Wall passes the Cells by and leaves them.
    const struct {
        const char* what;
        std::function<Cell*()> get;
        Cell* expected;
    } steps[] = {
        {"oldest live member that is a Cell", [&] { return pool->Get<Cell>(UnitType::Cell, half, nullptr); }, wall},
        {"the destroyed member is skipped", [&] { return pool->Get<Cell>(UnitType::Cell, half, nullptr); }, cell},
        {"the member added twice is there once", [&] { return pool->Get<Cell>(UnitType::Cell, half, nullptr); }, later},
    };
    // The calls are made here, one after the other, because each takes a member out. From wall,
    // gone, cell, later they yield wall, cell and later; a second entry for cell would have come
    // up in place of later or after it.
    for (const auto& step : steps) EXPECT_EQ(step.get(), step.expected) << step.what;
    // The entry of the destroyed member must be gone as well, not merely skipped.
    EXPECT_TRUE(pool->pullableLists[UnitType::Cell].empty());

    pool->Add(cell);
    Wall* copy = pool->Get<Wall>(UnitType::Cell, half, nullptr);  // no Wall put away: a copy of the template
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->name(), "wall template(Clone)");
    ASSERT_EQ(pool->pullableLists[UnitType::Cell].size(), 1u);
    EXPECT_EQ(pool->pullableLists[UnitType::Cell].front(), cell);  // not lost
    // The one reset is from the loop above, when cell was handed out; the search for a Wall that
    // passed it by must not reset it.
    EXPECT_EQ(cell->resets, 1);
}

TEST_F(PoolTest, WithoutAFittingTemplateGetWarnsAndGivesNone) {
    // Nothing has been put away either, so neither a reuse nor a copy is possible.
    pool->IPullablePrefabs.clear();
    engine::LogCapture log;
    EXPECT_EQ(pool->Get<Cell>(UnitType::Cell, half, parent), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"prefab not found"});
}

}  // namespace
