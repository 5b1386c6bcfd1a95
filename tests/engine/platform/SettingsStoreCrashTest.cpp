#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

constexpr const char* kKey = "PlayerData";

/// The value of save number `n`: long enough to span several database pages, so that a kill can land
/// in the middle of writing it, and different all through for each `n`, so that a torn value shows.
std::string Value(int64_t n) {
    std::string value = "{\"save\":" + std::to_string(n) + ",\"pad\":\"";
    while (value.size() < 9000) value += std::to_string(n * 7919 + static_cast<int64_t>(value.size()));
    return value + "\"}";
}

/// The save number of a stored value; -1 when the value is not exactly one that was saved.
int64_t SaveNumber(const std::string& stored) {
    if (stored.empty()) return 0;
    const int64_t n = std::atoll(stored.c_str() + std::string("{\"save\":").size());
    return stored == Value(n) ? n : -1;
}

/// A child process that goes on from the stored save and writes the next ones for ever, telling the
/// parent the number of every save after its write has returned.
[[noreturn]] void SaveUntilKilled(const std::string& dataDir, int confirmations) {
    SettingsStore store(dataDir);
    for (int64_t n = SaveNumber(store.GetString(kKey)) + 1;; ++n) {
        store.SetString(kKey, Value(n));
        if (write(confirmations, &n, sizeof n) != sizeof n) _exit(1);
    }
}

std::string IntegrityCheck(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string verdict = "cannot open";
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

TEST(SettingsStoreCrash, KillsMidSaveKeepTheFileSoundAndTheLastCommittedValue) {
    testsupport::TempDir dir;
    const std::string file = dir.path() + "/settings.db";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 3000);
    int64_t confirmed = 0;  // the last save a child confirmed, or the one found after the last kill
    { const SettingsStore created(dir.path()); }  // the file exists from the start, holding no save yet
    // As many kills as fit in a few seconds, and a fair number however slow the machine is.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int kill = 0; kill < 40 || std::chrono::steady_clock::now() < until; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveUntilKilled(dir.path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Every other child is killed only after its first save, so that most kills land among saves;
        // the others may die while opening the file and recovering its log.
        if (kill % 2 == 1) {
            ASSERT_EQ(read(pipeEnds[0], &confirmed, sizeof confirmed), ssize_t{sizeof confirmed});
        }
        usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        for (int64_t n; read(pipeEnds[0], &n, sizeof n) == sizeof n;) confirmed = n;
        close(pipeEnds[0]);

        ASSERT_EQ(IntegrityCheck(file), "ok") << "after kill " << kill;
        SettingsStore store(dir.path());
        ASSERT_EQ(store.saveProblem(), "");
        const int64_t stored = SaveNumber(store.GetString(kKey));
        // The save in flight at the kill may have been committed before its confirmation was sent.
        ASSERT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "after kill " << kill << ": stored save " << stored << ", last confirmed " << confirmed;
        confirmed = stored;
    }
}

}  // namespace
}  // namespace engine
