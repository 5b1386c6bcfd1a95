/*
 * Checks that a failure to store progress reaches the player once, as a line shown for a limited
 * time, while the game carries on. Three cases share the same steps: saving works, a directory
 * occupies the settings path before the start, or writes begin to fail during play. The expected
 * line is built from path and reason and compared with both the store's report and the notice on
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "engine/platform/SettingsStore.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/ui/SaveProblemNotice.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"

using Orbel::PlayerStats::PlayerStatistics;

namespace {

using testsupport::kFrame;

/// What the player sees of the notice: its line with the breaks between words undone, or "" when hidden.
std::string Shown() {
    const std::vector<SaveProblemNotice*> notices = engine::FindObjectsOfType<SaveProblemNotice>();
    EXPECT_EQ(notices.size(), 1u) << "one notice however often the scene loads";
    if (notices.empty() || !notices[0]->panel->activeInHierarchy()) return "";
    std::string text = notices[0]->label->text;
    // The width is checked while the breaks are still in the text; a line of exactly
    // charactersPerLine characters passes.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), static_cast<size_t>(notices[0]->charactersPerLine)) << line;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

size_t CountLines(const engine::LogCapture& log, const std::string& prefix) {
    // With start position 0, rfind can only match at the very beginning, so this counts entries
    // that start with the prefix.
    return static_cast<size_t>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                             [&](const auto& e) { return e.text.rfind(prefix, 0) == 0; }));
}

}  // namespace

TEST(SaveProblemNotice, ShowsTheStoresLineOnceForItsTimeWhileTheGamePlaysOn) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& file)> before;  // before the game starts
        bool diskFillsDuringPlay;
        std::string reason;  // "" when saving works
    };
    const Case cases[] = {
        {"saving works", [](const auto&) {}, false, ""},
        {"settings.db is a directory", [](const auto& file) { std::filesystem::create_directories(file); }, false,
         "it is a directory"},
        {"the disk fills during play", [](const auto&) {}, true, "the disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the engine and therefore destroyed after it, so the directory object
        // outlives the engine that stores its settings there.
        testsupport::TempDir data;
        const std::filesystem::path file = std::filesystem::path(data.path()) / "settings.db";
        c.before(file);
        engine::EngineOptions options = testsupport::TestOptions(testsupport::GameAssetsRoot());
        options.dataDir = data.path();
        // Created ahead of the engine, so that a problem logged while the engine starts is counted
        // too.
        engine::LogCapture log;
        engine::Engine eng(options);
        eng.LoadScene("Gameplay");
        eng.Advance(1, kFrame);
        if (c.diskFillsDuringPlay) {
            EXPECT_EQ(Shown(), "");
            // Writes fail only inside this block. The second UpLevel runs with writing restored,
            // yet the notice is still expected, because the first failure has to be reported.
            const testsupport::FullDisk full;
            PlayerStatistics::UpLevel();
        }
        PlayerStatistics::UpLevel();
        eng.Advance(1, kFrame);

        const std::string line = c.reason.empty() ? "" : "Progress cannot be saved: " + file.string() + ": " + c.reason;
        EXPECT_EQ(eng.Settings().saveProblem(), line);
        EXPECT_EQ(Shown(), line);
        // The level is 2 when the disk fills, since UpLevel ran both inside and after the block,
        // and 1 in the other cases.
        EXPECT_EQ(PlayerStatistics::Level(), c.diskFillsDuringPlay ? 2 : 1) << "progress is kept for the run";
        const float showSeconds = engine::FindObjectOfType<SaveProblemNotice>()->showSeconds;
        // The notice has already been up for one frame, so advancing by its full time takes it
        // past the end.
        eng.Advance(showSeconds, kFrame);
        EXPECT_EQ(Shown(), "") << "gone when its time is up";
        eng.LoadScene("Gameplay");
        eng.Advance(1, kFrame);
        EXPECT_EQ(Shown(), "") << "not shown again by the next load";
        EXPECT_EQ(CountLines(log, "Progress cannot be saved"), c.reason.empty() ? 0u : 1u);
    }
}
