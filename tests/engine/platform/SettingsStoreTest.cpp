/*
 * Exercises a key-value settings store, first in memory, then on a file in a directory of the
 * test's own, which is closed and reopened to see what reached the disk. The failure tests take a
 * snapshot of the file, let the store meet a damaged, read-only or full-disk condition, and
 * compare the file again afterwards. Meanwhile the store must go on answering from memory, give
 * one problem text and log it as a single warning.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/support/FullDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A fresh directory per test, removed afterwards.
class SettingsStoreTest : public testing::Test {
protected:
    // The process id keeps simultaneous runs of one test apart, and the removal clears what an
    // earlier process with the same id left behind. The directory is not created here: a test that
    // opens a store on it straight away relies on the store to create it.
    SettingsStoreTest() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("flotilla-settings-" + std::string(test->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(dir_);
    }
    ~SettingsStoreTest() override { fs::remove_all(dir_); }

    std::string dir() const { return dir_.string(); }

    fs::path dir_;
};

TEST_F(SettingsStoreTest, EachKindRoundTrips) {
    SettingsStore store(":memory:");
    store.SetInt("level", -42);
    store.SetFloat("volume", 0.3f);
    store.SetString("name", "Captain");

    EXPECT_EQ(store.GetInt("level"), -42);
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);
    EXPECT_EQ(store.GetString("name"), "Captain");

    // The largest 32-bit signed value, so a narrower or lossy storage form would show here.
    store.SetInt("level", 2147483647);
    EXPECT_EQ(store.GetInt("level"), 2147483647) << "overwrite keeps the newest value";
}

TEST_F(SettingsStoreTest, MissingOrOtherKindGivesTheDefault) {
    SettingsStore store(":memory:");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_EQ(store.GetString("missing"), "");

    // Values are not converted between kinds: the string "12" is not parsed for GetInt, and the
    // int 3 is not widened for GetFloat, so each read gives the caller's default.
    store.SetString("coins", "12");
    store.SetInt("ratio", 3);
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetFloat("ratio", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("ratio", "default"), "default");

    // The new kind replaces the old value instead of standing beside it, which is why the string
    // read below falls back to "x".
    store.SetFloat("coins", 2.5f);
    EXPECT_EQ(store.GetFloat("coins"), 2.5f) << "a key can change kind";
    EXPECT_EQ(store.GetString("coins", "x"), "x");
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    SettingsStore store(":memory:");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.HasKey("a"));

    store.DeleteKey("a");
    // Deleting a key that was never set must pass without an exception.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_TRUE(store.HasKey("b"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(SettingsStoreTest, ValuesSurviveARestartOnTheSameDirectory) {
    {
        // The inner scope destroys this store before the second one opens the same file, so the
        // reads below can only come from disk.
        SettingsStore store(dir());
        store.SetInt("level", 5);
        store.SetFloat("sensitivity", 0.75f);
        store.SetString("nick", "Raft");
        store.SetInt("temporary", 1);
        store.DeleteKey("temporary");
    }
    EXPECT_TRUE(fs::exists(dir_ / "settings.db"));

    SettingsStore reopened(dir());
    EXPECT_EQ(reopened.GetInt("level"), 5);
    EXPECT_EQ(reopened.GetFloat("sensitivity"), 0.75f);
    EXPECT_EQ(reopened.GetString("nick"), "Raft");
    EXPECT_FALSE(reopened.HasKey("temporary"));
}

TEST_F(SettingsStoreTest, QuotesUnicodeAndNulBytesAreStoredVerbatim) {
    const std::string key = "it's \"quoted\"; DROP TABLE settings; -- ключ 🚣";
    // The zero byte is appended as a char because a plain literal would end at it. The value comes
    // back whole only if it is stored and read by length, not up to the first zero.
    const std::string value = std::string("naïve 'value' ") + '\0' + " 船";
    {
        SettingsStore store(dir());
        store.SetString(key, value);
        store.SetString("", "empty key");
    }
    SettingsStore reopened(dir());
    EXPECT_EQ(reopened.GetString(key), value);
    EXPECT_EQ(reopened.GetString(""), "empty key");
    // Finds a key that was cut off at its first quote.
    EXPECT_FALSE(reopened.HasKey("it's"));
}

/// What a file is on disk: kind, permissions, time of the last write and contents.
struct FileSnapshot {
    fs::file_type type = fs::file_type::not_found;
    fs::perms permissions = fs::perms::none;
    fs::file_time_type written;
    std::string bytes;
    // Compares member by member, so a rewrite with the same bytes still counts as a change if the
    // write time moved.
    bool operator==(const FileSnapshot&) const = default;

    static FileSnapshot Of(const fs::path& path) {
        FileSnapshot s;
        const fs::file_status status = fs::status(path);
        s.type = status.type();
        s.permissions = status.permissions();
        // last_write_time throws for a path that does not exist, so a missing file returns before
        // it with no time and no bytes.
        if (s.type == fs::file_type::not_found) return s;
        s.written = fs::last_write_time(path);
        // A directory has no bytes to read; its snapshot rests on kind, permissions and time
        // alone.
        if (s.type == fs::file_type::regular) {
            std::ifstream in(path, std::ios::binary);
            s.bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        return s;
    }
};

std::vector<std::string> Warnings(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const LogCapture::Entry& e : log.Entries())
        if (e.level == LogLevel::Warning) lines.push_back(e.text);
    return lines;
}

TEST_F(SettingsStoreTest, UnusableFileGoesOnInMemoryAndIsNeverTouched) {
    const fs::path file = dir_ / "settings.db";
    // The temporary store is destroyed at the end of the statement, so the file is closed before a
    // case damages it or changes its permissions.
    const auto saveLevel5 = [&] { SettingsStore(dir()).SetInt("level", 5); };
    struct Case {
        const char* what;
        std::function<void()> make;
        // This condition cannot be prepared in the file beforehand; it has to hold while the store
        // is in use.
        bool diskFull;
        std::string reason;
        int32_t levelRead;  // what the store reads back: the file's 5 where it can still be read
    };
    const Case cases[] = {
        {"not a database",
         [&] {
             fs::create_directories(dir_);
             std::ofstream(file) << std::string(4096, 'z');
         },
         false, "not a database", -1},
        {"damaged header",
         [&] {
             saveLevel5();
             // Opening for both input and output keeps the existing contents; output alone would
             // empty the file.
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             // Offset 16 is just past SQLite's 16-byte signature, so the file still begins like a
             // database and only the fields after that are spoilt.
             out.seekp(16);
             out << std::string(8, '\xff');  // page size, format versions, reserved space
         },
         false, "not a database", -1},
        {"a directory", [&] { fs::create_directories(file); }, false, "it is a directory", -1},
        {"read-only",
         [&] {
             saveLevel5();
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         false, "the file is read-only", 5},
        {"full disk", saveLevel5, true, "the disk is full", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        c.make();
        const FileSnapshot before = FileSnapshot::Of(file);
        LogCapture log;
        {
            // Declared before the store and so destroyed after it: the disk stays full even while
            // the store closes.
            std::optional<testsupport::FullDisk> full;
            if (c.diskFull) full.emplace();
            SettingsStore store(dir());
            const std::string notice = "Progress cannot be saved: " + file.string() + ": " + c.reason;
            EXPECT_EQ(store.saveProblem(), notice);
            // With -1 as the default, a 5 proves that the value came from the file, and -1 that
            // nothing could be read.
            EXPECT_EQ(store.GetInt("level", -1), c.levelRead);
            store.SetInt("level", 6);
            store.SetString("PlayerData", "{}");
            EXPECT_EQ(store.GetInt("level"), 6) << "play goes on in memory";
            EXPECT_EQ(store.GetString("PlayerData"), "{}");
            EXPECT_EQ(Warnings(log), std::vector<std::string>{notice}) << "said once";
            // Counts the entries of all levels, since Warnings would hide an extra message logged
            // as something else.
            EXPECT_EQ(log.Entries().size(), 1u);
        }
        // Compared after the store is gone, so that whatever it does on closing is covered too.
        EXPECT_TRUE(FileSnapshot::Of(file) == before) << "the file is left as it was";
    }
}

TEST_F(SettingsStoreTest, DiskFillingUpDuringPlayKeepsTheValuesAndTheLastCommittedFile) {
    LogCapture log;
    FileSnapshot before;
    {
        SettingsStore store(dir());
        store.SetInt("level", 5);
        store.SetString("nick", "Raft");
        ASSERT_EQ(store.saveProblem(), "");
        // Taken after two committed writes while the store is still open. The comparison at the
        // end therefore also requires that closing leaves contents and write time alone.
        before = FileSnapshot::Of(store.path());
        {
            testsupport::FullDisk full;
            // This write fails on disk, yet its value must not be lost to the running program.
            store.SetInt("level", 6);
        }
        EXPECT_EQ(store.saveProblem(), "Progress cannot be saved: " + store.path() + ": the disk is full");
        store.SetInt("level", 7);  // room again, but the store has left the file for this run
        EXPECT_EQ(store.GetInt("level"), 7);
        EXPECT_EQ(store.GetString("nick"), "Raft");
        EXPECT_EQ(Warnings(log).size(), 1u);
    }
    EXPECT_TRUE(FileSnapshot::Of(dir_ / "settings.db") == before);
    // A new store starts without the earlier failure and reads the file again: 6 and 7 lived only
    // in the first store's memory, so 5 is found.
    SettingsStore reopened(dir());
    EXPECT_EQ(reopened.saveProblem(), "");
    EXPECT_EQ(reopened.GetInt("level"), 5) << "the last value committed before the disk filled";
    EXPECT_EQ(reopened.GetString("nick"), "Raft");
}

}  // namespace
}  // namespace engine
