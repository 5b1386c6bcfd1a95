/*
 * Lets FrameworkAutopilot play a fixture scene in fixed steps, then checks the order of events in
 * two ways. The captured log must show which levels started, and the result window must have come
 * up first for a win and then for a loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameworkAutopilot.h"
#include "engine/core/LogCapture.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/ui/windows/Window_Result.h"
#include "tests/support/FrameworkFixture.h"

TEST(FrameworkAutopilot, TapsThroughTheWindowsWinningThenLosing) {
    testsupport::FrameworkFixture scene;
    FrameworkAutopilot pilot(scene.engine());
    // The capture has to exist before the first step, or the opening "Lvl started 0" would be
    // missing.
    engine::LogCapture log;
    std::vector<std::string> outcomes;  // each time the result window comes up
    bool resultShown = false;
    for (float t = 0; t < 16; t += testsupport::FrameworkFixture::kFrame) {
        pilot.Drive();
        scene.Step();
        const bool shown = scene.Window<Window_Result>().IsShown();
        // Only the step on which the window goes from hidden to shown adds an outcome, so a window
        // that stays up for many steps counts once.
        if (shown && !resultShown) outcomes.push_back(scene.Object("WinHolder").activeSelf() ? "won" : "lost");
        resultShown = shown;
    }
    std::vector<std::string> levelLines;
    for (const std::string& line : log.Lines())
        if (line.starts_with("Lvl started") || line.starts_with("Lvl up to")) levelLines.push_back(line);
    // The win raises the level from 0 to 1. The loss leaves it there, so level 1 starts twice and
    // the stored level ends at 1.
    EXPECT_EQ(levelLines, (std::vector<std::string>{"Lvl started 0", "Lvl up to 1", "Lvl started 1", "Lvl started 1"}));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"won", "lost"}));
    EXPECT_EQ(Orbel::PlayerStats::PlayerStatistics::Level(), 1);
}
