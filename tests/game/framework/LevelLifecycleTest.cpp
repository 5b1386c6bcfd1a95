/*
 * Checks how a level is set up and how the level to play is chosen. One group registers
 * journal-keeping objects with the controller and reads back the order of its clear and reset
 * passes. The others look up entries in level lists, built in code or loaded from assets, and rows
 * in a table of level types. The registries are reached through static calls but last only as long
 * as an engine, so each controller test needs a live engine before it sets up a level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "game/framework/levels/LevelController.h"
#include "game/framework/levels/LevelTable.h"
#include "game/framework/levels/LevelsData.h"
#include "tests/support/TestEngine.h"

// Inside the namespace under test, so its names need no qualification.
namespace Orbel::Core::Levels {

namespace {
engine::EngineOptions FrameworkOptions() { return testsupport::TestOptions(); }

/// Joins both registries and writes every call it receives to a shared journal.
struct LevelObject : IClearable, IResetable {
    LevelObject(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    // The registries hold plain pointers, so an object has to take itself out before it dies or a
    // later pass would call into freed memory. Removing one that never joined does nothing.
    ~LevelObject() override {
        LevelController::RemoveClearable(this);
        LevelController::RemoveResetable(this);
    }
    void Join() {
        LevelController::AddClearable(this);
        LevelController::AddResetable(this);
    }
    void Clear() override { journal.push_back(name + ".Clear"); }
    void ResetObj() override { journal.push_back(name + ".ResetObj"); }

    std::string name;
    // A reference, so the journal must outlive each object that writes to it; the tests declare it
    // first.
    std::vector<std::string>& journal;
};

class LevelControllerTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the engine has to stay above the
    // controller, whose game object is created in it.
    engine::Engine eng{FrameworkOptions()};
    LevelController* controller = engine::GameObject::Create("levels")->AddComponent<LevelController>();
    std::vector<std::string> journal;
};
}  // namespace

TEST_F(LevelControllerTest, SetUpWithEmptyRegistriesWritesTheFourStepsInOrder) {
    engine::LogCapture log;
    controller->SetUpLevel(std::make_shared<LevelsSetting>());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Lvl cleared", "Lvl objects reset", "Lvl built", "Lvl Setup finished"}));
    EXPECT_EQ(LevelController::Instance(), controller);
}

// Joining twice must not double the calls. Each set-up gives one Clear followed by one ResetObj,
// and the registration lasts into the second set-up.
TEST_F(LevelControllerTest, ObjectAddedTwiceIsClearedThenResetOncePerSetUp) {
    LevelObject a("a", journal);
    a.Join();
    a.Join();
    controller->SetUpLevel(nullptr);
    controller->SetUpLevel(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Clear", "a.ResetObj", "a.Clear", "a.ResetObj"}));
}

TEST_F(LevelControllerTest, ObjectThatRemovesItselfDuringAPassIsLeftOutAfterwards) {
    struct Leaver : LevelObject {
        using LevelObject::LevelObject;
        void Clear() override {
            LevelObject::Clear();
            // Changes the registry while the controller is walking through it, so the pass has to
            // cope with an entry vanishing under it. Only the clear registration goes, which is
            // why the second set-up still writes b.ResetObj.
            LevelController::RemoveClearable(this);
        }
    };
    Leaver b("b", journal);
    b.Join();
    LevelObject a("a", journal);
    LevelController::RemoveResetable(&a);  // never added: ignored
    controller->SetUpLevel(nullptr);
    controller->SetUpLevel(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Clear", "b.ResetObj", "b.ResetObj"}));
}

TEST(LevelControllerRestart, ANewEngineStartsWithEmptyRegistries) {
    std::vector<std::string> journal;
    auto first = std::make_unique<engine::Engine>(FrameworkOptions());
    LevelObject a("a", journal);
    a.Join();
    // The object is still registered when its engine goes, so an empty journal shows that the
    // registrations ended with that engine. Locals die in reverse order, so the object's own
    // removal calls run after the second engine is gone as well.
    first.reset();
    engine::Engine second(FrameworkOptions());
    engine::GameObject::Create("levels")->AddComponent<LevelController>()->SetUpLevel(nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST(LevelsData, GetLevelPlaysTheListOnceThenLoopsFromTheOffset) {
    struct Case {
        int32_t entries, loopOffset, level, expected;
    };
    // Past the end, the entries from the offset onwards repeat. With 10 entries and offset 3 the
    // loop is 7 long: level 1000 is 990 past the end, 990 modulo 7 is 3, and 3 + 3 gives entry 6.
    const Case cases[] = {{10, 3, 0, 0},  {10, 3, 9, 9}, {10, 3, 10, 3}, {10, 3, 16, 9}, {10, 3, 17, 3},
                          {10, 3, 1000, 6}, {5, 0, 5, 0},  {5, 0, 12, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("entries " + std::to_string(c.entries) + ", offset " + std::to_string(c.loopOffset) + ", level " +
                     std::to_string(c.level));
        std::vector<std::shared_ptr<LevelsSetting>> levels;
        for (int32_t i = 0; i < c.entries; ++i) levels.push_back(std::make_shared<LevelsSetting>());
        const LevelsData data(c.loopOffset, levels);
        EXPECT_EQ(data.GetLevel(c.level), levels[static_cast<size_t>(c.expected)]);
    }
}

TEST(LevelsData, LoadsOffsetAndEntriesFromItsAsset) {
    engine::Engine eng(FrameworkOptions());
    auto& assets = eng.assets();
    const auto data = assets.Load<LevelsData>("levels-data/Loop.asset.json");
    // Compares pointers, not contents, so it also relies on the asset database giving the same
    // object when a path is loaded again.
    EXPECT_EQ(data->GetLevel(2), assets.Load<LevelsSetting>("levels-data/C.asset.json"));
    EXPECT_EQ(data->GetLevel(3), assets.Load<LevelsSetting>("levels-data/B.asset.json"));
}

TEST(LevelsData, AnUnusableListIsALoadErrorNamingItsFile) {
    engine::Engine eng(FrameworkOptions());
    struct Case {
        const char* file;
        const char* reason;
    };
    // The offset must be the index of an existing entry, from 0 to one less than the number of
    // entries. Otherwise there would be nothing to repeat once the list has been played.
    const Case cases[] = {{"levels-data/Empty.asset.json", "is empty"},
                          {"levels-data/OffsetPastEnd.asset.json", "loopOffset 3 is not an entry"},
                          {"levels-data/NegativeOffset.asset.json", "loopOffset -1 is not an entry"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            eng.assets().Load<LevelsData>(c.file);
            // Reached only when nothing was thrown; without it a list that loads by mistake would
            // pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_THAT(e.what(), ::testing::StartsWith(c.file));
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.reason));
        }
    }
    EXPECT_THROW(LevelsData(0, {}), std::invalid_argument);
}

TEST(LevelsData, ANegativeLevelPlaysTheFirstEntryWithAWarning) {
    engine::Engine eng(FrameworkOptions());
    const std::vector<std::shared_ptr<LevelsSetting>> levels{std::make_shared<LevelsSetting>(), std::make_shared<LevelsSetting>()};
    const LevelsData data(1, levels);
    engine::LogCapture log;
    EXPECT_EQ(data.GetLevel(-3), levels[0]);
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
}

TEST(LevelTable, SortedTableFindsTheRowOfAType) {
    const auto something = std::make_shared<LevelsData>();
    LevelTable table;
    // The rows go in the wrong way round, so finding Something at index 1 shows that the sort
    // moved it behind None. The pointer returned leads into the table's own vector and holds only
    // while that vector is left alone.
    table._level = {{Temp::Something, something}, {Temp::None, std::make_shared<LevelsData>()}};
    table.SortByLevelType();
    const LevelTable::Level* row = table.GetLevel(Temp::Something);
    ASSERT_EQ(row, &table._level[1]);
    EXPECT_EQ(row->levelData, something);
}

TEST(LevelTable, MissingTypeLogsAnErrorAndFindsNothing) {
    LevelTable table;
    // Has rows, but none of the type asked for, so the search itself must fail and not just an
    // empty table. The caller gets null and one error in the log.
    table._level = {{Temp::None, nullptr}, {Temp::None, nullptr}};
    engine::LogCapture log;
    EXPECT_EQ(table.GetLevel(Temp::Something), nullptr);
    EXPECT_EQ(log.Entries(), (std::vector<engine::LogCapture::Entry>{{engine::LogLevel::Error, "No such categorie"}}));
}

}  // namespace Orbel::Core::Levels
