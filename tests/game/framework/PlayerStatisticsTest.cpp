/*
 * Checks that the player's record is loaded, kept within its limits, stored and announced through
 * events, and that a damaged record is set aside without being lost. The statistics are static but
 * tied to the running engine: the first access after an engine starts reads the PlayerData
 * setting, and changes are written back to it. Tests therefore put a value in the store before the
 * first access, and restart the engine to make it load again. Many compare the stored text
 * exactly, so the order of its members matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Engine.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "tests/support/TestEngine.h"

using Orbel::PlayerStats::PlayerStatistics;

namespace {
constexpr const char* kZeroRecord = R"({"level":0,"totalStars":0,"money":0,"lastEarned":0,"keys":0})";

engine::EngineOptions FrameworkOptions(const std::string& dataDir) {
    engine::EngineOptions options = testsupport::TestOptions();
    options.dataDir = dataDir;
    return options;
}

/// An engine on a data directory of its own; Restart stands for the next run of the application.
class PlayerStatisticsTest : public ::testing::Test {
protected:
    void Restart() {
        // The old engine must be gone before the new one opens the same directory. Assigning
        // straight away would build the new engine first and have two alive at once.
        eng.reset();
        eng = std::make_unique<engine::Engine>(FrameworkOptions(dir.path()));
    }
    engine::SettingsStore& store() { return eng->Settings(); }
    std::string Stored() { return store().GetString("PlayerData"); }

    // Declared before the engine, which takes its path when it is built, and so also destroyed
    // after it.
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>(FrameworkOptions(dir.path()));
    engine::LogCapture log;
};
}  // namespace

TEST_F(PlayerStatisticsTest, FirstStartStoresTheZeroRecordAtOnce) {
    EXPECT_EQ(PlayerStatistics::Level(), 0);
    // The capture is created after the engine and still sees this line, which shows that the
    // record is loaded at the first access and not when the engine starts.
    EXPECT_EQ(log.Count("NEW GAME STARTED"), 1u);
    EXPECT_EQ(Stored(), kZeroRecord);
}

TEST_F(PlayerStatisticsTest, LevelSurvivesARestartWithoutANewGame) {
    for (int i = 0; i < 3; ++i) PlayerStatistics::UpLevel();
    EXPECT_EQ(Stored(), R"({"level":3,"totalStars":0,"money":0,"lastEarned":0,"keys":0})");
    Restart();
    log.Clear();
    EXPECT_EQ(PlayerStatistics::Level(), 3);
    EXPECT_FALSE(log.Contains("NEW GAME STARTED"));
}

TEST_F(PlayerStatisticsTest, EveryEngineLoadsAgainWithFreshEvents) {
    PlayerStatistics::UpLevel();
    PlayerStatistics::KeyUpdated.AddListener([](int32_t) {});
    eng.reset();
    // Uses another data directory, so the level 1 stored above must not show up.
    eng = std::make_unique<engine::Engine>(FrameworkOptions(":memory:"));
    log.Clear();
    EXPECT_EQ(PlayerStatistics::Level(), 0);
    EXPECT_TRUE(log.Contains("NEW GAME STARTED"));
    // The one listener here is not the lambda added above, which went with the old engine; had it
    // stayed, the count would be higher. MoneyUpdated, to which nothing was added, has one as
    // well.
    EXPECT_EQ(PlayerStatistics::KeyUpdated.ListenerCount(), 1u);
    EXPECT_EQ(PlayerStatistics::MoneyUpdated.ListenerCount(), 1u);
}

TEST_F(PlayerStatisticsTest, MissingMembersLoadAsZeroAndUnknownOnesAreDropped) {
    store().SetString("PlayerData", R"({"keys":2,"level":5,"bonus":9})");
    EXPECT_EQ(PlayerStatistics::Level(), 5);
    EXPECT_EQ(PlayerStatistics::Money(), 0);
    EXPECT_FALSE(log.Contains("NEW GAME STARTED"));
    // Only reads have happened since the text was set, so loading itself writes the record back,
    // complete, in its fixed order and without the unknown member.
    EXPECT_EQ(Stored(), R"({"level":5,"totalStars":0,"money":0,"lastEarned":0,"keys":2})");
}

TEST_F(PlayerStatisticsTest, KeysStayWithinZeroToThree) {
    struct Case {
        const char* name;
        int32_t startKeys;
        bool add;
        int32_t keys;
        bool removed;  // RemoveKey's answer
        std::vector<int32_t> raised;
        std::vector<std::string> lines;
    };
    // At either limit nothing happens at all: no event and no log line. A key that is really
    // removed raises the event but logs nothing, unlike one that is added.
    const Case cases[] = {
        {"add below the cap", 2, true, 3, false, {3}, {"key++ = 3"}},
        {"add at the cap", 3, true, 3, false, {}, {}},
        {"remove one", 1, false, 0, true, {0}, {}},
        {"remove at none", 0, false, 0, false, {}, {}},
    };
    std::vector<int32_t> raised;
    PlayerStatistics::KeyUpdated.AddListener([&](int32_t keys) { raised.push_back(keys); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerStatistics::SetKeys(c.startKeys);
        // Cleared after the starting value is set, so that whatever SetKeys raises or logs is not
        // counted for the case.
        raised.clear();
        log.Clear();
        bool removed = false;
        if (c.add)
            PlayerStatistics::AddKey();
        else
            removed = PlayerStatistics::RemoveKey();
        EXPECT_EQ(PlayerStatistics::Keys(), c.keys);
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(log.Lines(), c.lines);
    }
}

TEST_F(PlayerStatisticsTest, MoneyChangesAreStoredAndRaised) {
    std::vector<std::pair<int32_t, engine::Vector3>> raised;
    PlayerStatistics::MoneyUpdated.AddListener([&](int32_t change, engine::Vector3 pos) { raised.emplace_back(change, pos); });
    PlayerStatistics::SetMoney(4);
    // Takes 10 from 4. The balance stops at 0, yet the event carries the full -10 and not the -4
    // really taken, with a zero position.
    PlayerStatistics::RemoveMoney(10);
    EXPECT_EQ(PlayerStatistics::Money(), 0);
    const engine::Vector3 p(1.0f, 2.0f, 3.0f);
    PlayerStatistics::AddMoney(25, p);
    EXPECT_EQ(PlayerStatistics::LastEarned(), 25);
    // Two entries for three calls: SetMoney changes the balance without raising the event.
    EXPECT_EQ(raised, (std::vector<std::pair<int32_t, engine::Vector3>>{{-10, engine::Vector3(0.0f)}, {25, p}}));
    EXPECT_EQ(Stored(), R"({"level":0,"totalStars":0,"money":25,"lastEarned":25,"keys":0})");
}

TEST_F(PlayerStatisticsTest, UnreadableValuesAreKeptAsideAndPlayStartsFresh) {
    using Write = std::function<void(engine::SettingsStore&, const std::string& key)>;
    const auto text = [](std::string value) -> Write {
        // Captures the text by value, because the writer is called long after the argument it came
        // from is gone.
        return [value](engine::SettingsStore& s, const std::string& key) { s.SetString(key, value); };
    };
    struct Case {
        const char* what;
        Write write;
        bool keptAside;
        int32_t level = 0;  // read back when the value is kept
        int32_t money = 0;
    };
    // A value is set aside when it is no JSON object or a member does not fit a 32-bit integer.
    // Negative money loads as it stands, since the stop at 0 applies when money is removed and not
    // when it is read.
    const Case cases[] = {
        {"cut short", text(R"({"level":)"), true},
        {"not an object", text("[1,2]"), true},
        {"a text for a number", text(R"({"level":"three"})"), true},
        {"too large for any number", text(R"({"level":1e999})"), true},
        {"the largest 64-bit unsigned integer", text(R"({"level":18446744073709551615})"), true},
        {"one past the 32-bit range", text(R"({"money":2147483648})"), true},
        {"one below the 32-bit range", text(R"({"money":-2147483649})"), true},
        {"a fraction", text(R"({"keys":1.5})"), true},
        {"stored as an integer", [](engine::SettingsStore& s, const std::string& key) { s.SetInt(key, 7); }, true},
        {"stored as a float", [](engine::SettingsStore& s, const std::string& key) { s.SetFloat(key, 2.5f); }, true},
        {"negative money", text(R"({"level":2,"money":-5})"), false, 2, -5},
        {"the 32-bit limits", text(R"({"level":2147483647,"money":-2147483648})"), false, 2147483647, -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A record is read once per engine, so each case needs a new one. The store is then
        // emptied, otherwise the copy kept by the previous case would push this one to a number
        // above 1.
        Restart();
        store().DeleteAll();
        c.write(store(), "PlayerData");
        log.Clear();

        EXPECT_EQ(PlayerStatistics::Level(), c.level);
        EXPECT_EQ(PlayerStatistics::Money(), c.money);
        std::vector<std::string> warnings;
        for (const auto& entry : log.Entries())
            if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.text);
        EXPECT_EQ(warnings.size(), c.keptAside ? 1u : 0u);
        EXPECT_EQ(log.Contains("NEW GAME STARTED"), c.keptAside);
        if (!c.keptAside) continue;
        EXPECT_NE(warnings[0].find("PlayerData.corrupt.1"), std::string::npos) << warnings[0];
        EXPECT_EQ(Stored(), kZeroRecord);
        // Writes the same value again under another key, so that the kept copy can be compared
        // with it in kind and content, whichever type the case used.
        c.write(store(), "expected");
        EXPECT_EQ(store().KindOf("PlayerData.corrupt.1"), store().KindOf("expected")) << "kept as it was stored";
        EXPECT_EQ(store().GetString("PlayerData.corrupt.1"), store().GetString("expected"));
        EXPECT_EQ(store().GetInt("PlayerData.corrupt.1"), store().GetInt("expected"));
        EXPECT_EQ(store().GetFloat("PlayerData.corrupt.1"), store().GetFloat("expected"));
    }
}

TEST_F(PlayerStatisticsTest, EveryUnreadableValueKeepsAKeyOfItsOwn) {
    // The key without a number is taken beforehand and must stay untouched; the copies count up
    // from 1 beside it.
    store().SetString("PlayerData.corrupt", "kept by an earlier version");
    const std::vector<std::string> unreadable{R"({"level":1e999})", "garbage", R"({"level":18446744073709551615})"};
    for (const std::string& value : unreadable) {
        Restart();
        store().SetString("PlayerData", value);
        EXPECT_EQ(PlayerStatistics::Level(), 0);
    }
    EXPECT_EQ(store().GetString("PlayerData.corrupt"), "kept by an earlier version");
    EXPECT_EQ(store().GetString("PlayerData.corrupt.1"), unreadable[0]);
    EXPECT_EQ(store().GetString("PlayerData.corrupt.2"), unreadable[1]);
    EXPECT_EQ(store().GetString("PlayerData.corrupt.3"), unreadable[2]);
    // After three damaged values, one more start has to find the fresh record written by the last
    // load, so no new game is announced.
    Restart();
    log.Clear();
    EXPECT_EQ(PlayerStatistics::Level(), 0);
    EXPECT_FALSE(log.Contains("NEW GAME STARTED")) << "the fresh record was stored and reads back";
}
