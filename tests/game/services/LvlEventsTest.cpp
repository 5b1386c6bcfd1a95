/*
 * Checks the analytics events sent for levels and advertisements, down to the exact JSON text and
 * key order. The level tests raise the stage's own start and finish events in a MatchFixture,
 * while the advertising test calls EventsManager directly. SentLines records what the client
 * sends, and the finish test compares that with the data file and the captured log as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/AnalyticsClient.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/services/EventsManager.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TestEngine.h"

using Orbel::Analytics::EventsManager;
using testsupport::MatchFixture;

namespace {

// A file that cannot be opened gives an empty list, so a missing file shows up as a failed
// comparison.
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The level parameters shared by the start and finish events. The spelling of the values is part
// of the expected text and must match what is sent, letter for letter.
constexpr const char* kLevel1 =
    R"("level_number":1,"level_name":"Level_1","level_count":1,"level_diff":"standart","level_loop":1,"level_random":false)";
constexpr const char* kLevel1Log = "SendEvent:  level_number1 level_nameLevel_1 level_count1 level_diffstandart level_loop1 level_randomFalse";

/// Every line the running engine's analytics client sends from now on.
struct SentLines {
    // The listener holds a pointer to this object, so the object must not be copied or moved and
    // has to outlive the sending.
    explicit SentLines(engine::AnalyticsClient& client) {
        client.LineSent.AddListener([this](const std::string& line) { lines.push_back(line); });
    }
    std::vector<std::string> lines;
};

struct FinishCase {
    bool win;
    std::string result;
};

class LevelFinish : public testing::TestWithParam<FinishCase> {};

}  // namespace

TEST_P(LevelFinish, ReportsStartAndFinishWithTheWholeSecondsBetween) {
    const FinishCase& c = GetParam();
    testsupport::TempDir data;
    engine::EngineOptions options = testsupport::TestOptions();
    options.dataDir = data.path();
    MatchFixture match("Gameplay", options);
    engine::AnalyticsClient& analytics = match.engine().Analytics();
    const SentLines sent(analytics);
    // Puts the clock at a fixed moment, so the measured time does not depend on when the test is
    // run.
    match.engine().clock().Set(engine::Clock::TimePoint{} + std::chrono::hours(480000));
    match.Step();
    // Created after the scene has started, so that the captured lines are those of the two events
    // alone.
    engine::LogCapture log;

    match.stage().OnLevelStarted.Invoke();  // as the player's raft does when it starts
    EXPECT_EQ(analytics.BufferedCount(), 0u);
    // 42.9 seconds must be reported as 42: the fraction is dropped, where rounding would give 43.
    match.engine().clock().Advance(std::chrono::milliseconds(42900));
    c.win ? match.stage().WinGame() : match.stage().FailGame();
    // Goes a little past the configured delay so that whatever waits for the result has run.
    match.Advance(_GameManager::GameConfig()->delayBeforeResult + 0.1f);

    const std::vector<std::string> expected{
        std::string(R"({"event":"level_start","params":{)") + kLevel1 + "}}",
        std::string(R"({"event":"level_finish","params":{)") + kLevel1 + R"(,"result":")" + c.result +
            R"(","time":42,"progress":1}})"};
    EXPECT_EQ(sent.lines, expected);
    EXPECT_EQ(analytics.BufferedCount(), 0u);
    // The file must hold the same lines in the same order as the listener received, one event per
    // line.
    EXPECT_EQ(FileLines(data.path() + "/analytics.jsonl"), expected);
    // The log form joins each key and value without a separator and writes the boolean as False,
    // unlike the JSON.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{kLevel1Log, std::string(kLevel1Log) + " result" + c.result + " time42 progress1"}));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LevelFinish, testing::Values(FinishCase{true, "Won"}, FinishCase{false, "Lost"}));

TEST(LvlEvents, ReportsOnlyTheMatchOfItsOwnSceneWithTheCurrentLevel) {
    MatchFixture match("Gameplay");
    const SentLines sent(match.engine().Analytics());
    // currentLevel counts from zero, so 4 is reported as level_number 5 and Level_5.
    _GameManager::currentLevel = 4;
    // Replaces the scene the fixture loaded first. If the listeners of the old scene still
    // answered, the start below would send two lines instead of one.
    match.engine().LoadScene("Gameplay");
    match.Step();
    match.stage().OnLevelStarted.Invoke();
    ASSERT_EQ(sent.lines.size(), 1u);
    EXPECT_EQ(sent.lines[0],
              R"({"event":"level_start","params":{"level_number":5,"level_name":"Level_5","level_count":5,)"
              R"("level_diff":"standart","level_loop":1,"level_random":false}})");
}

TEST(EventsManager, AdvertisingEventsKeepTheirKeyOrderAndLogNothing) {
    engine::Engine eng(testsupport::TestOptions());
    const SentLines sent(eng.Analytics());
    EventsManager& events = EventsManager::Instance();
    // The connection flag comes last in the first call but before the result in the other two,
    // while the JSON puts result before connection each time. The inter type is written out as
    // interstitial.
    const struct {
        std::function<void()> send;
        std::string line;
    } cases[] = {
        {[&] { events.SendAdsAvaliable(EventsManager::AdsType::rewarded, "shop", EventsManager::Available::not_available, true); },
         R"({"event":"video_ads_available","params":{"ad_type":"rewarded","placement":"shop","result":"not_available","connection":true}})"},
        {[&] { events.SendAdsStart(EventsManager::AdsType::inter, "level_end", false, "start"); },
         R"({"event":"video_ads_started","params":{"ad_type":"interstitial","placement":"level_end","result":"start","connection":false}})"},
        {[&] { events.SendAdsWatch(EventsManager::AdsType::rewarded, "bonus", true, EventsManager::Available::success); },
         R"({"event":"video_ads_watch","params":{"ad_type":"rewarded","placement":"bonus","result":"success","connection":true}})"},
    };
    engine::LogCapture log;
    for (const auto& c : cases) {
        c.send();
        // Stops the test here if nothing was sent, because back() on an empty vector is undefined.
        ASSERT_FALSE(sent.lines.empty());
        EXPECT_EQ(sent.lines.back(), c.line);
        EXPECT_EQ(eng.Analytics().BufferedCount(), 0u);
    }
    EXPECT_TRUE(log.Lines().empty());
}
