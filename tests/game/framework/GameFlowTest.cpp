/*
 * Drives the cycle of menu, play and result in a test scene and checks which windows show, which
 * lines reach the log and which level is stored. Each test builds a fixture, steps it so that the
 * first set-up runs, then taps buttons by name or calls the flow directly. The label reads one
 * more than the stored level, so level 0 shows as LEVEL 1. A log capture sees only what is written
 * while it exists, so the place where a test creates it decides which lines count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/framework/GameManager.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/ui/windows/Window_Gameplay.h"
#include "game/ui/windows/Window_Menu.h"
#include "game/ui/windows/Window_Result.h"
#include "tests/support/Fields.h"
#include "tests/support/FrameworkFixture.h"

using Orbel::PlayerStats::PlayerStatistics;

namespace {
const std::vector<std::string> kSetUp = {"Lvl cleared", "Lvl objects reset", "Lvl built", "Lvl Setup finished"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

using testsupport::FrameworkFixture;
constexpr engine::Vector2 kAnywhere{270, 480};
}  // namespace

// The capture exists before the first step, so the windows' start lines belong to the expected
// list. The set-up block occurs twice, at the start and after the win is continued, and the whole
// log is compared, so an extra or reordered line fails too.
TEST(GameFlow, AFullCycleWithTheDefaultsWritesItsLinesInOrder) {
    FrameworkFixture scene;
    engine::LogCapture log;
    scene.Step();
    scene.Tap(kAnywhere);  // the menu
    scene.TapOn("DebugWin");
    scene.TapOn("WinButton");
    const std::vector<std::string> expected = Joined({
        {"NEW GAME STARTED", "[WindowSystem] Hide"},  // the windows' start steps: gameplay shown, menu hidden
        kSetUp,
        {"[WindowSystem] Show"},
        {"[WindowSystem] Hide", "Lvl started 0"},  // the tap
        {"[WindowSystem] Hide", "Lvl up to 1"},    // the result alone hides the menu a second time
        kSetUp,
        {"[WindowSystem] Show"},  // continue: gameplay alone, set up again, menu over it
    });
    EXPECT_EQ(log.Lines(), expected);
    EXPECT_TRUE(scene.Window<Window_Menu>().IsShown());
    EXPECT_TRUE(scene.Window<Window_Gameplay>().IsShown());
    EXPECT_FALSE(scene.Window<Window_Result>().IsShown());
    EXPECT_EQ(scene.LevelLabel(), "LEVEL 2");
}

TEST(GameFlow, TheMenuRuleDecidesEachSetUp) {
    struct Case {
        int32_t apearsUntil;
        bool onlyFirst;
        int32_t storedLevel;
        std::pair<std::string, std::string> setUps;  // "menu", or the line that starts play at once
    };
    // The menu shows while the level is below the limit, and -1 sets no limit; with the flag it
    // shows at the first set-up alone. For example, limit 3 with level 2 stored gives the menu,
    // then the win raises the level to 3 and the next set-up starts play at once.
    const Case cases[] = {
        {-1, false, 0, {"menu", "menu"}},
        {3, false, 2, {"menu", "Lvl started 3"}},
        {3, false, 3, {"Lvl started 3", "Lvl started 4"}},
        {0, true, 0, {"menu", "Lvl started 1"}},
        {-1, true, 5, {"menu", "Lvl started 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("until " + std::to_string(c.apearsUntil) + (c.onlyFirst ? ", first only" : "") + ", level " +
                     std::to_string(c.storedLevel));
        FrameworkFixture scene;
        // The fields and the stored level must be in place before the first step, because that
        // step already makes the first menu decision.
        testsupport::SetFields(scene.flow(), {{"_apearsUntil", c.apearsUntil}, {"_apearsOnlyFirstLvlAfterRestart", c.onlyFirst}});
        PlayerStatistics::SetLevel(c.storedLevel);
        // Runs one set-up under a capture of its own, so that a start line from the earlier set-up
        // cannot be mistaken for this one's.
        const auto setUp = [&](auto&& run) {
            engine::LogCapture log;
            run();
            if (scene.Window<Window_Menu>().IsShown()) return std::string("menu");
            for (const std::string& line : log.Lines())
                if (line.starts_with("Lvl started")) return line;
            return std::string("nothing");
        };
        EXPECT_EQ(setUp([&] { scene.Step(); }), c.setUps.first);
        EXPECT_EQ(setUp([&] {
                      // The win raises the stored level by one before gameplay is set up again, so
                      // level 5 gives "Lvl started 6" here.
                      scene.flow().GoToResult(true, 1);
                      scene.flow().GoToGamePlay();
                  }),
                  c.setUps.second);
    }
}

// With restart on lose the level stays 0 and LEVEL 1 is offered again. Without it a loss counts
// like a win: level 1 is stored and the label reads LEVEL 2.
TEST(GameFlow, ALossRaisesTheLevelOnlyWithoutRestartOnLose) {
    for (const bool restartOnLose : {true, false}) {
        SCOPED_TRACE(restartOnLose ? "restart on lose" : "losses count");
        FrameworkFixture scene;
        testsupport::SetFields(scene.flow(), {{"_restartOnLose", restartOnLose}});
        scene.Step();
        scene.Tap(kAnywhere);
        engine::LogCapture log;
        scene.TapOn("DebugLose");
        EXPECT_EQ(log.Count("Lvl up to 1"), restartOnLose ? 0u : 1u);
        EXPECT_EQ(PlayerStatistics::Level(), restartOnLose ? 0 : 1);
        EXPECT_FALSE(scene.flow().Won());
        scene.TapOn("LoseButton");
        EXPECT_EQ(scene.LevelLabel(), restartOnLose ? "LEVEL 1" : "LEVEL 2");
    }
}

TEST(GameFlow, AWinEventHandlerSeesTheNewOutcomeWithThePreviousPlace) {
    FrameworkFixture scene;
    scene.Step();
    GameManager& flow = scene.flow();
    std::vector<std::pair<bool, int32_t>> seen;
    // Records whether the event's argument agrees with the flow's outcome, not the outcome itself,
    // so a loss gives true as well.
    GameManager::WinEvent.AddListener([&](bool won) { seen.emplace_back(won == flow.Won(), flow.Place()); });
    flow.GoToResult(true, 4);
    flow.GoToResult(false, 2);
    // The outcome is stored before the event is raised, the place only afterwards. The first call
    // therefore sees place 0, and the second still sees the 4 of the first result.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, int32_t>>{{true, 0}, {true, 4}}));
    EXPECT_EQ(flow.Place(), 2);
}

TEST(GameFlow, TheResultOverGameplayKeepsItShownAndItsLevelCurrent) {
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "result over gameplay" : "result alone");
        FrameworkFixture scene;
        testsupport::SetFields(scene.flow(), {{"_showResultOverGamePlay", over}});
        scene.Step();
        scene.Tap(kAnywhere);
        scene.TapOn("DebugWin");
        EXPECT_TRUE(scene.Window<Window_Result>().IsShown());
        EXPECT_EQ(scene.Window<Window_Gameplay>().IsShown(), over);
        scene.TapOn("WinButton");
        EXPECT_EQ(scene.LevelLabel(), "LEVEL 2");
    }
}

TEST(GameFlow, AWindowShownTwiceStillListensOnce) {
    FrameworkFixture scene;
    scene.Step();
    scene.Window<Window_Menu>().Show();  // as a late start step of the window would
    scene.Window<Window_Gameplay>().Show();
    engine::LogCapture log;
    scene.Tap(kAnywhere);
    scene.Tap(kAnywhere);
    EXPECT_EQ(log.Count("Lvl started 0"), 1u) << "a second tap on the hidden menu starts nothing";
    scene.TapOn("DebugWin");
    EXPECT_EQ(PlayerStatistics::Level(), 1) << "one click counts one level";
}

TEST(GameFlow, TheContinueListenerLeavesBothButtonsWhenTheOutcomeChangedMeanwhile) {
    FrameworkFixture scene;
    scene.Step();
    scene.Tap(kAnywhere);
    scene.TapOn("DebugWin");
    // Turns the outcome into a loss while the win button is still the one on screen, so the button
    // tapped next no longer matches the flow's outcome.
    scene.flow().GoToResult(false, 1);  // the result window is shown already: its holders and listener stay
    scene.TapOn("WinButton");
    // Created only after the tap, because going back to gameplay writes the very line that must
    // not appear again below.
    engine::LogCapture log;
    for (const char* name : {"WinButton", "LoseButton"}) {
        // Activating the button's parent and calling Click directly reaches any listener left
        // behind, even though the result window is hidden.
        scene.Object(name).transform()->parent()->gameObject()->SetActive(true);
        scene.Object(name).GetComponent<engine::Button>()->Click();
    }
    EXPECT_FALSE(log.Contains("Lvl cleared")) << "a hidden result window went back to gameplay";
}

TEST(GameFlow, TheHighestStoredLevelStaysAndReadsOneMore) {
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    FrameworkFixture scene;
    PlayerStatistics::SetLevel(kHighest);
    scene.Step();
    // 2147483647 plus one does not fit in 32 bits, so the label has to be worked out in a wider
    // type.
    EXPECT_EQ(scene.LevelLabel(), "LEVEL 2147483648");
    scene.Tap(kAnywhere);
    engine::LogCapture log;
    scene.TapOn("DebugWin");
    // At the top of the range a win leaves the level as it is instead of wrapping to a negative
    // number, and one warning is logged.
    EXPECT_EQ(PlayerStatistics::Level(), kHighest);
    size_t warnings = 0;
    for (const auto& entry : log.Entries()) warnings += entry.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1u);
    scene.TapOn("WinButton");
    EXPECT_EQ(scene.LevelLabel(), "LEVEL 2147483648");
}
