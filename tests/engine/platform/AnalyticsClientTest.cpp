/*
 * These tests pin down how an analytics client moves events from memory to disk. Reported events
 * wait in a buffer until a send appends them, one JSON object per line, to analytics.jsonl in the
 * data directory and passes the same lines to the LineSent listeners. The tests compare three
 * views of that path: the buffered count, the lines heard by a listener and the lines read back
 * from the file. A failed write must leave the first unchanged and the other two empty.
 */
#include "engine/platform/AnalyticsClient.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Params = engine::AnalyticsParams;
using Lines = std::vector<std::string>;

/// A fresh data directory per test, removed afterwards.
class AnalyticsClientTest : public testing::Test {
protected:
    // The process id keeps parallel runs of one test apart, and the removal clears what a killed
    // run with the same id left. The directory is not created here, so the client has to make it
    // when it first writes.
    AnalyticsClientTest() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("flotilla-analytics-" + std::string(test->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(dir_);
    }
    ~AnalyticsClientTest() override { fs::remove_all(dir_); }

    std::string dir() const { return dir_.string(); }

    // A missing file gives no lines, just like an empty one, so tests that care about the
    // difference ask fs::exists.
    Lines OutboxLines() const {
        Lines lines;
        std::ifstream in(dir_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
};

/// Every line a client sends from now on.
struct SentLines {
    // The listener captures this, so the object must stay where it is and live until the last
    // send; a copy would stay empty.
    explicit SentLines(AnalyticsClient& client) {
        client.LineSent.AddListener([this](const std::string& line) { lines.push_back(line); });
    }
    Lines lines;
};

TEST_F(AnalyticsClientTest, SendWritesBufferedEventsInOrderWithParamOrderKept) {
    AnalyticsClient client(dir());
    const SentLines sent(client);
    client.ReportEvent("level_start", Params{{"level", 3}, {"attempt", 1}});
    // The keys are out of alphabetical order, so a writer that sorted them would fail the
    // comparison below.
    client.ReportEvent("level_end", Params{{"zeta", true}, {"alpha", "won"}, {"mid", 1.5}});
    EXPECT_EQ(client.BufferedCount(), 2u);
    EXPECT_FALSE(fs::exists(dir_ / "analytics.jsonl")) << "nothing is written before a send";

    client.SendEventsBuffer();
    const Lines expected{R"({"event":"level_start","params":{"level":3,"attempt":1}})",
                         R"({"event":"level_end","params":{"zeta":true,"alpha":"won","mid":1.5}})"};
    EXPECT_EQ(client.BufferedCount(), 0u);
    EXPECT_EQ(sent.lines, expected);
    EXPECT_EQ(OutboxLines(), expected);

    client.SendEventsBuffer();
    EXPECT_EQ(OutboxLines(), expected) << "an empty buffer sends nothing";
    EXPECT_EQ(sent.lines, expected) << "a sent line is sent once";
}

TEST_F(AnalyticsClientTest, InstancesAppendToTheSameOutbox) {
    {
        // This client is gone before the second opens the directory, so the second must append to
        // an existing file instead of truncating it.
        AnalyticsClient first(dir());
        first.ReportEvent("a", Params{});
        first.SendEventsBuffer();
    }
    AnalyticsClient second(dir());
    const SentLines sent(second);
    second.ReportEvent("b", Params{{"n", 2}});
    second.SendEventsBuffer();

    EXPECT_EQ(sent.lines, Lines{R"({"event":"b","params":{"n":2}})"});
    EXPECT_EQ(OutboxLines(), (Lines{R"({"event":"a","params":{}})", R"({"event":"b","params":{"n":2}})"}));
}

TEST_F(AnalyticsClientTest, InMemoryClientSendsWithoutWritingAFile) {
    AnalyticsClient client(":memory:");
    const SentLines sent(client);
    client.ReportEvent("tap", Params{{"x", "quote\"d"}});
    client.SendEventsBuffer();
    EXPECT_EQ(sent.lines, Lines{R"({"event":"tap","params":{"x":"quote\"d"}})"});
    EXPECT_EQ(client.BufferedCount(), 0u);
    EXPECT_FALSE(fs::exists(":memory:"));
    EXPECT_FALSE(fs::exists(":memory:/analytics.jsonl"));
}

TEST_F(AnalyticsClientTest, FailedWriteWarnsOnceAndKeepsEventsForTheNextSend) {
    // The temporary stream creates a plain file at the directory's path and closes it at once, so
    // no outbox can be created below it.
    std::ofstream(dir()) << "a file where the data directory should be";
    AnalyticsClient client(dir());
    const SentLines sent(client);
    client.ReportEvent("lost?", Params{{"k", 1}});

    // Capturing starts just before the send, so the single entry expected must come from the
    // failed write.
    LogCapture capture;
    client.SendEventsBuffer();
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.Entries()[0].text.find(dir()), std::string::npos) << capture.Entries()[0].text;
    EXPECT_EQ(client.BufferedCount(), 1u);
    EXPECT_TRUE(sent.lines.empty());

    // With the obstacle gone, the same buffered event goes out without being reported again.
    fs::remove(dir_);
    client.SendEventsBuffer();
    EXPECT_EQ(OutboxLines(), Lines{R"({"event":"lost?","params":{"k":1}})"});
    EXPECT_EQ(sent.lines, OutboxLines());
    EXPECT_EQ(client.BufferedCount(), 0u);
}

}  // namespace
}  // namespace engine
