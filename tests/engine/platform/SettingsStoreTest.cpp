#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A fresh directory per test, removed afterwards.
class SettingsStoreTest : public testing::Test {
protected:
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

    store.SetInt("level", 2147483647);
    EXPECT_EQ(store.GetInt("level"), 2147483647) << "overwrite keeps the newest value";
}

TEST_F(SettingsStoreTest, MissingOrOtherKindGivesTheDefault) {
    SettingsStore store(":memory:");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_EQ(store.GetString("missing"), "");

    store.SetString("coins", "12");
    store.SetInt("ratio", 3);
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetFloat("ratio", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("ratio", "default"), "default");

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
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_TRUE(store.HasKey("b"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(SettingsStoreTest, ValuesSurviveARestartOnTheSameDirectory) {
    {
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
    const std::string value = std::string("naïve 'value' ") + '\0' + " 船";
    {
        SettingsStore store(dir());
        store.SetString(key, value);
        store.SetString("", "empty key");
    }
    SettingsStore reopened(dir());
    EXPECT_EQ(reopened.GetString(key), value);
    EXPECT_EQ(reopened.GetString(""), "empty key");
    EXPECT_FALSE(reopened.HasKey("it's"));
}

TEST_F(SettingsStoreTest, UnusableLocationThrowsNamingPathAndReason) {
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& dir);
        std::string dataDir;
        std::string reason;
    };
    const Case cases[] = {
        {"data dir is a file", [](const fs::path& d) { std::ofstream(d.string()) << "x"; }, dir(), "cannot create"},
        {"database is a directory", [](const fs::path& d) { fs::create_directories(d / "settings.db"); }, dir(),
         "unable to open"},
        {"database is not SQLite",
         [](const fs::path& d) {
             fs::create_directories(d);
             std::ofstream((d / "settings.db").string()) << std::string(4096, 'z');
         },
         dir(), "not a database"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        c.prepare(dir_);
        try {
            SettingsStore store(c.dataDir);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find((dir_ / "settings.db").string()), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
}

}  // namespace
}  // namespace engine
