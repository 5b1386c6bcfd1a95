/*
 * Stores typed values by key in a SQLite table through statements that are prepared once and
 * reused. The static functions open a connection, then PrepareTable makes the table and the
 * statements, which the reads and writes rely on. Lookups share one statement, so each must reset
 * it before the next key is bound. SQLite results pass through Check, which turns an error into a
 * Failure built from the connection's last error.
 */
#include "engine/platform/SettingsDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>

namespace engine {
namespace {

constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

/// Returns a statement to its unbound, ready state however the scope is left.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt& statement) : statement_(statement) {}
    ~StatementReset() {
        // The reset comes first because it ends the statement's run, and with it the read lock a
        // lookup holds; bindings survive a reset and have to be cleared separately.
        sqlite3_reset(&statement_);
        sqlite3_clear_bindings(&statement_);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt& statement_;
};

/// A read-only, immutable URI for a file path: SQLite then takes no locks and makes no side files.
std::string ReadOnlyUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // A space becomes %20 and a question mark %3F; left as it is, the question mark would
            // end the path and start the parameters.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?mode=ro&immutable=1";
}

/// Copies every page of `source` into `target`.
bool Backup(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) return false;
    // The count -1 copies all remaining pages in one step.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finish is called before the step's result is looked at, so the backup object is released
    // even when the copy failed.
    return sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
}

}  // namespace

void SettingsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Move assignment replaces db_ before the statements, so the old connection is closed while its
// statements still exist. The v2 close allows that: SQLite keeps the connection until the last of
// them is finalized.
void SettingsDatabase::ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SettingsDatabase::SettingsDatabase(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. Owning it before the result
    // is checked gets it closed when Check throws, and Check needs it to read the error. It is
    // null only when there was no memory for it.
    db_.reset(db);
    if (!db_) throw Failure(SQLITE_NOMEM, 0, "out of memory");
    sqlite3_extended_result_codes(db, 1);
    Check(opened);
}

SettingsDatabase::~SettingsDatabase() = default;
SettingsDatabase::SettingsDatabase(SettingsDatabase&&) noexcept = default;
SettingsDatabase& SettingsDatabase::operator=(SettingsDatabase&&) noexcept = default;

SettingsDatabase SettingsDatabase::OpenFile(const std::string& path) {
    SettingsDatabase database(path, kReadWrite);
    sqlite3_busy_timeout(database.db_.get(), 2000);  // another instance on the same file may hold the write lock briefly
    database.CheckSound();
    database.Run(*database.Prepare("PRAGMA journal_mode=WAL"));
    database.PrepareTable();
    return database;
}

SettingsDatabase SettingsDatabase::InMemory() {
    SettingsDatabase database(":memory:", kReadWrite);
    database.PrepareTable();
    return database;
}

std::optional<SettingsDatabase> SettingsDatabase::InMemoryCopyOfFile(const std::string& path) {
    try {
        // PrepareTable is not run on this connection because it could write, so its statements
        // stay null and it serves only as the source of a copy.
        const SettingsDatabase source(ReadOnlyUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        return source.InMemoryCopy();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<SettingsDatabase> SettingsDatabase::InMemoryCopy() const {
    try {
        SettingsDatabase copy(":memory:", kReadWrite);
        if (!Backup(db_.get(), copy.db_.get())) return std::nullopt;
        // The check runs on the copy, so damage carried over from the source is found here and
        // gives no database instead of a broken one.
        copy.CheckSound();
        copy.PrepareTable();
        return copy;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

void SettingsDatabase::PrepareTable() {
    // The table has to exist before the rest is prepared, since SQLite resolves table names while
    // preparing. After a backup the table may have come with the copied pages, hence IF NOT
    // EXISTS.
    Run(*Prepare("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"));
    select_ = Prepare("SELECT kind, value FROM settings WHERE key = ?1");
    upsert_ = Prepare("INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
    // The row is selected under ?1 and stored under ?2, replacing what was there. When ?1 is
    // absent the select gives no row, so ?2 keeps its old value.
    copy_ = Prepare("INSERT OR REPLACE INTO settings (key, kind, value) SELECT ?2, kind, value FROM settings WHERE key = ?1");
    deleteOne_ = Prepare("DELETE FROM settings WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM settings");
}

void SettingsDatabase::CheckSound() const {
    // The argument 1 stops the check at the first problem. A sound database answers with a single
    // row reading "ok"; other text goes into the failure message.
    const Statement check = Prepare("PRAGMA quick_check(1)");
    // Declared after the statement, so it is destroyed first and resets a statement that is not
    // yet finalized.
    const StatementReset reset(*check);
    const int stepped = sqlite3_step(check.get());
    Check(stepped);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string text = stepped == SQLITE_ROW && verdict ? verdict : "no verdict";
    if (text != "ok") throw Failure(SQLITE_CORRUPT, 0, "database disk image is malformed (" + text + ")");
}

std::optional<SettingsDatabase::Kind> SettingsDatabase::KindOf(const std::string& key) const {
    const StatementReset reset(*select_);
    sqlite3_stmt* row = SelectRow(key);
    if (!row) return std::nullopt;
    return static_cast<Kind>(sqlite3_column_int(row, 0));
}

std::optional<int64_t> SettingsDatabase::ReadInt(const std::string& key) const {
    return ReadAs<int64_t>(key, Kind::Int, [](sqlite3_stmt* row) { return sqlite3_column_int64(row, 1); });
}

std::optional<double> SettingsDatabase::ReadFloat(const std::string& key) const {
    return ReadAs<double>(key, Kind::Float, [](sqlite3_stmt* row) { return sqlite3_column_double(row, 1); });
}

std::optional<std::string> SettingsDatabase::ReadString(const std::string& key) const {
    return ReadAs<std::string>(key, Kind::String, [](sqlite3_stmt* row) {
        // SQLite returns null for a value of no bytes, so an empty string needs the fallback.
        // Taking the length from the byte count keeps zero characters inside the text.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
    });
}

void SettingsDatabase::WriteInt(const std::string& key, int64_t value) {
    Write(key, Kind::Int, [value](sqlite3_stmt* upsert) { return sqlite3_bind_int64(upsert, 3, value); });
}

void SettingsDatabase::WriteFloat(const std::string& key, double value) {
    Write(key, Kind::Float, [value](sqlite3_stmt* upsert) { return sqlite3_bind_double(upsert, 3, value); });
}

void SettingsDatabase::WriteString(const std::string& key, const std::string& value) {
    Write(key, Kind::String, [&value](sqlite3_stmt* upsert) {
        return sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SettingsDatabase::Copy(const std::string& from, const std::string& to) {
    Bind(*copy_, 1, from);
    Bind(*copy_, 2, to);
    Run(*copy_);
}

void SettingsDatabase::Delete(const std::string& key) {
    Bind(*deleteOne_, 1, key);
    Run(*deleteOne_);
}

void SettingsDatabase::DeleteAll() { Run(*deleteAll_); }

void SettingsDatabase::LeaveFileAsIs() { sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused for a long time.
    Check(sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return Statement(statement);
}

// The returned row is select_ itself, so its columns can be read only until the caller's
// StatementReset runs. Callers create that object first, so the lookup is also reset when a bind
// or step throws here.
sqlite3_stmt* SettingsDatabase::SelectRow(const std::string& key) const {
    Bind(*select_, 1, key);
    const int result = sqlite3_step(select_.get());
    Check(result);
    return result == SQLITE_ROW ? select_.get() : nullptr;
}

template <class T, class Read>
std::optional<T> SettingsDatabase::ReadAs(const std::string& key, Kind kind, Read read) const {
    const StatementReset reset(*select_);
    sqlite3_stmt* row = SelectRow(key);
    // A value of another kind counts as absent. Without this test SQLite would convert: the string
    // "12" would read as the integer 12.
    if (!row || sqlite3_column_int(row, 0) != static_cast<int>(kind)) return std::nullopt;
    return read(row);
}

// Parameters 1 and 2 are the key and the kind, which leaves 3 for bindValue. Run then steps the
// upsert and clears all three.
template <class BindValue> void SettingsDatabase::Write(const std::string& key, Kind kind, BindValue bindValue) {
    Bind(*upsert_, 1, key);
    Check(sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(kind)));
    Check(bindValue(upsert_.get()));
    Run(*upsert_);
}

void SettingsDatabase::Bind(sqlite3_stmt& statement, int index, const std::string& text) const {
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the text need not outlive
    // this call.
    Check(sqlite3_bind_text(&statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void SettingsDatabase::Run(sqlite3_stmt& statement) const {
    const StatementReset reset(statement);
    Check(sqlite3_step(&statement));
}

void SettingsDatabase::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) Fail();
}

// The connection remembers only its latest error, so this must run before another SQLite call is
// made on it.
void SettingsDatabase::Fail() const {
    throw Failure(sqlite3_extended_errcode(db_.get()), sqlite3_system_errno(db_.get()), sqlite3_errmsg(db_.get()));
}

}  // namespace engine
