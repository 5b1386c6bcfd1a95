#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One SQLite connection holding the settings table (key, kind, value) with its prepared statements:
/// a file opened read-write in WAL mode, or a database in memory. Each write is its own transaction.
/// Every failure throws SettingsDatabase::Failure.
class SettingsDatabase {
public:
    enum class Kind : int { Int = 1, Float = 2, String = 3 };

    /// What SQLite reported: its extended result code, the operating system's error number of the
    /// failing call (0 when none) and its message.
    struct Failure : std::runtime_error {
        Failure(int code, int systemError, const std::string& message)
            : std::runtime_error(message), code(code), systemError(systemError) {}
        int code;
        int systemError;
    };

    /// Opens the file read-write, creating it when missing. Before anything is written the file is
    /// checked to be a sound database; then it is switched to WAL and the table is made when missing.
    static SettingsDatabase OpenFile(const std::string& path);
    /// An empty database in memory.
    static SettingsDatabase InMemory();
    /// A database in memory holding what can be read of the file at `path`, which is opened read-only
    /// and never written; none when it cannot be read whole.
    static std::optional<SettingsDatabase> InMemoryCopyOfFile(const std::string& path);
    /// A database in memory holding what this one holds; none when it cannot be read whole.
    std::optional<SettingsDatabase> InMemoryCopy() const;

    ~SettingsDatabase();
    SettingsDatabase(SettingsDatabase&&) noexcept;
    SettingsDatabase& operator=(SettingsDatabase&&) noexcept;

    std::optional<Kind> KindOf(const std::string& key) const;
    /// The value under `key` when it is stored as that kind.
    std::optional<int64_t> ReadInt(const std::string& key) const;
    std::optional<double> ReadFloat(const std::string& key) const;
    std::optional<std::string> ReadString(const std::string& key) const;
    void WriteInt(const std::string& key, int64_t value);
    void WriteFloat(const std::string& key, double value);
    void WriteString(const std::string& key, const std::string& value);
    /// Copies the row under `from`, whatever its kind, to `to`; nothing when `from` is absent.
    void Copy(const std::string& from, const std::string& to);
    void Delete(const std::string& key);
    void DeleteAll();
    /// Closing will leave the file as it is (no checkpoint of the write-ahead log into it).
    void LeaveFileAsIs();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };

    /// Opens a connection with SQLite's open flags; the table and statements come later.
    SettingsDatabase(const std::string& name, int flags);
    /// Makes the table when missing and prepares the statements.
    void PrepareTable();
    /// Fails unless every page of the database reads back sound.
    void CheckSound() const;
    Statement Prepare(const char* sql) const;
    /// Steps the lookup for `key`; the row when there is one. The caller resets the lookup.
    sqlite3_stmt* SelectRow(const std::string& key) const;
    template <class T, class Read> std::optional<T> ReadAs(const std::string& key, Kind kind, Read read) const;
    /// Writes `key` as `kind`; `bindValue` binds the value parameter of the upsert.
    template <class BindValue> void Write(const std::string& key, Kind kind, BindValue bindValue);
    void Bind(sqlite3_stmt& statement, int index, const std::string& text) const;
    /// Steps a statement that returns no rows, then resets it.
    void Run(sqlite3_stmt& statement) const;
    void Check(int result) const;
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, ConnectionCloser> db_;
    Statement select_;
    Statement upsert_;
    Statement copy_;
    Statement deleteOne_;
    Statement deleteAll_;
};

}  // namespace engine
