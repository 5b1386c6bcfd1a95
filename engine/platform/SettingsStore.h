#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Crash-safe key-value store for settings and saves: one SQLite table in <dataDir>/settings.db (WAL),
/// each write committed at once as its own transaction. A value read back as another kind than it was
/// stored with gives the caller's default. Failures throw std::runtime_error naming the database and
/// SQLite's reason.
class SettingsStore {
public:
    /// ":memory:" keeps everything in memory; otherwise the directory is created when missing.
    explicit SettingsStore(const std::string& dataDir);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    void SetInt(const std::string& key, int32_t value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Nothing to do: every write is already committed.
    void Save() {}

    const std::string& path() const { return path_; }

private:
    enum class Kind : int { Int = 1, Float = 2, String = 3 };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct DatabaseDeleter {
        void operator()(sqlite3* db) const;
    };

    Statement Prepare(const char* sql) const;
    /// Reads the value under `key` with `read` when it is stored as `kind`, else gives `defaultValue`.
    template <class T, class Read> T Load(const std::string& key, Kind kind, T defaultValue, Read read) const;
    /// Writes `key` as `kind`; `bindValue` binds the value parameter of the upsert.
    template <class BindValue> void Store(const std::string& key, Kind kind, BindValue bindValue);
    /// Steps the lookup for `key`; true when its row is now current. The caller resets the lookup.
    bool SelectRow(const std::string& key) const;
    void BindKey(sqlite3_stmt& statement, const std::string& key) const;
    /// Steps a statement that returns no rows, then resets it.
    void Run(sqlite3_stmt& statement, const char* what) const;
    void Check(int result, const char* what) const;
    [[noreturn]] void Fail(const char* what) const;

    std::string path_;
    std::unique_ptr<sqlite3, DatabaseDeleter> db_;
    Statement select_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
};

}  // namespace engine
