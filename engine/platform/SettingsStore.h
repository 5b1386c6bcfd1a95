#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SettingsDatabase.h"

namespace engine {

/// Crash-safe key-value store for settings and saves: one SQLite table in <dataDir>/settings.db (WAL),
/// each write committed at once as its own transaction, so a killed process loses no committed value.
/// A value read back as another kind than it was stored with gives the caller's default.
///
/// A file that cannot be used (not a database, damaged, a directory, read-only, a full disk), found
/// at the start or at any later read or write, never stops the game: the store goes on in memory with
/// what could still be read, logs one warning, `saveProblem()` says why, and the file is not touched
/// again. Only a failure of the store in memory throws (std::runtime_error).
class SettingsStore {
public:
    using Kind = SettingsDatabase::Kind;

    /// ":memory:" keeps everything in memory; otherwise the directory is created when missing.
    explicit SettingsStore(const std::string& dataDir);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    void SetInt(const std::string& key, int32_t value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    /// The kind the value under `key` is stored as; none when the key is absent.
    std::optional<Kind> KindOf(const std::string& key) const;
    /// Copies the value under `from`, whatever its kind, to `to` (nothing when `from` is absent).
    void CopyKey(const std::string& from, const std::string& to);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Nothing to do: every write is already committed.
    void Save() {}

    const std::string& path() const { return path_; }
    /// "Progress cannot be saved: <file>: <reason>" once the file cannot be used; empty while it can.
    const std::string& saveProblem() const { return saveProblem_; }

private:
    /// Opens the file, or goes on in memory with what can be read of it.
    void OpenFile();
    /// Runs `operation` on the database; when the file fails, goes on in memory and runs it there.
    template <class Operation> auto Guarded(Operation operation) const;
    /// Leaves the file for good: logs why once and keeps `memory` (or an empty store) from now on.
    void StopSaving(const std::string& reason, std::optional<SettingsDatabase> memory) const;

    std::string path_;
    // Mutable because a read can be what finds the file unusable and moves the store into memory.
    mutable std::optional<SettingsDatabase> database_;
    mutable std::string saveProblem_;
};

}  // namespace engine
