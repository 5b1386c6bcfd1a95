/*
 * Checks that log calls reach every live LogCapture as formatted text with a level, and reach
 * stderr only while the console is enabled. A capture records from its construction to the end of
 * its scope, so each test creates one before logging.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

using Entry = LogCapture::Entry;

TEST(Log, CapturesFormattedLinesWithTheirLevels) {
    LogCapture capture;
    const std::string runtimeText = "built at {runtime}";
    Log::Info("Lvl built");
    Log::Warning("x = {}", 3);
    // Braces inside an argument are plain text: only the format string is parsed, so "{runtime}"
    // comes out unchanged.
    Log::Error("{}", runtimeText);

    EXPECT_EQ(capture.Entries(), (std::vector<Entry>{{LogLevel::Info, "Lvl built"},
                                                     {LogLevel::Warning, "x = 3"},
                                                     {LogLevel::Error, "built at {runtime}"}}));
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"Lvl built", "x = 3", "built at {runtime}"}));
}

TEST(Log, ContainsAndCountMatchWholeLinesOnly) {
    LogCapture capture;
    Log::Info("plate attached");
    Log::Info("plate attached");
    Log::Info("plate attached to raft");

    EXPECT_TRUE(capture.Contains("plate attached"));
    EXPECT_FALSE(capture.Contains("plate"));
    EXPECT_EQ(capture.Count("plate attached"), 2u);
    EXPECT_EQ(capture.Count("raft"), 0u);

    // Clear drops the recorded entries but leaves the capture listening.
    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
    Log::Info("after clear");
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"after clear"});
}

TEST(Log, NestedCapturesEachSeeTheirOwnLifetime) {
    LogCapture outer;
    Log::Info("before");
    {
        // The inner capture neither takes lines away from the outer one nor detaches it when its
        // scope ends.
        LogCapture inner;
        Log::Info("during");
        EXPECT_EQ(inner.Lines(), std::vector<std::string>{"during"});
    }
    Log::Info("after");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"before", "during", "after"}));
}

TEST(Log, ConsoleShowsLevelAndMessageUnlessDisabled) {
    Log::SetConsoleEnabled(true);  // other suites in this process may have silenced it
    LogCapture capture;
    testing::internal::CaptureStderr();
    Log::Warning("shown {}", 1);
    Log::SetConsoleEnabled(false);
    Log::Warning("hidden");
    // The switch is shared by the whole process, so it is turned back on for the tests that
    // follow.
    Log::SetConsoleEnabled(true);
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_EQ(console, "[warning] shown 1\n");
    // Disabling the console silences stderr only; captures still receive the line.
    EXPECT_TRUE(capture.Contains("hidden"));
}

}  // namespace
}  // namespace engine
