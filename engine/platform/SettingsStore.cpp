#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kInMemory = ":memory:";

/// Returns a statement to its unbound, ready state however the scope is left.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt& statement) : statement_(statement) {}
    ~StatementReset() {
        sqlite3_reset(&statement_);
        sqlite3_clear_bindings(&statement_);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt& statement_;
};

std::string DatabasePath(const std::string& dataDir) {
    if (dataDir == kInMemory) return dataDir;
    const std::filesystem::path dir(dataDir);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::string path = (dir / "settings.db").string();
    if (error) throw std::runtime_error("settings store " + path + ": cannot create directory: " + error.message());
    return path;
}

}  // namespace

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SettingsStore::DatabaseDeleter::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SettingsStore::SettingsStore(const std::string& dataDir) : path_(DatabasePath(dataDir)) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (!db_) throw std::runtime_error("settings store " + path_ + ": cannot open: out of memory");
    Check(opened, "cannot open");
    sqlite3_busy_timeout(db, 2000);  // another instance on the same file may hold the write lock briefly

    Run(*Prepare("PRAGMA journal_mode=WAL"), "cannot enable WAL");
    Run(*Prepare("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"),
        "cannot create table");

    select_ = Prepare("SELECT kind, value FROM settings WHERE key = ?1");
    upsert_ = Prepare("INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
    deleteOne_ = Prepare("DELETE FROM settings WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM settings");
}

SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    return Load(key, Kind::Int, defaultValue,
                [](sqlite3_stmt* row) { return static_cast<int32_t>(sqlite3_column_int64(row, 1)); });
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Store(key, Kind::Int, [value](sqlite3_stmt* upsert) { return sqlite3_bind_int64(upsert, 3, value); });
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    return Load(key, Kind::Float, defaultValue,
                [](sqlite3_stmt* row) { return static_cast<float>(sqlite3_column_double(row, 1)); });
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    Store(key, Kind::Float, [value](sqlite3_stmt* upsert) { return sqlite3_bind_double(upsert, 3, value); });
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Load(key, Kind::String, defaultValue, [](sqlite3_stmt* row) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
    });
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Store(key, Kind::String, [&value](sqlite3_stmt* upsert) {
        return sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool SettingsStore::HasKey(const std::string& key) const {
    const StatementReset reset(*select_);
    return SelectRow(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    BindKey(*deleteOne_, key);
    Run(*deleteOne_, "cannot delete");
}

void SettingsStore::DeleteAll() { Run(*deleteAll_, "cannot delete all"); }

SettingsStore::Statement SettingsStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), "cannot prepare");
    return Statement(statement);
}

template <class T, class Read>
T SettingsStore::Load(const std::string& key, Kind kind, T defaultValue, Read read) const {
    const StatementReset reset(*select_);
    if (!SelectRow(key) || sqlite3_column_int(select_.get(), 0) != static_cast<int>(kind)) return defaultValue;
    return read(select_.get());
}

bool SettingsStore::SelectRow(const std::string& key) const {
    BindKey(*select_, key);
    const int result = sqlite3_step(select_.get());
    Check(result, "cannot read");
    return result == SQLITE_ROW;
}

template <class BindValue> void SettingsStore::Store(const std::string& key, Kind kind, BindValue bindValue) {
    BindKey(*upsert_, key);
    Check(sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(kind)), "cannot bind kind");
    Check(bindValue(upsert_.get()), "cannot bind value");
    Run(*upsert_, "cannot write");
}

void SettingsStore::BindKey(sqlite3_stmt& statement, const std::string& key) const {
    Check(sqlite3_bind_text(&statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT),
          "cannot bind key");
}

void SettingsStore::Run(sqlite3_stmt& statement, const char* what) const {
    const StatementReset reset(statement);
    Check(sqlite3_step(&statement), what);
}

void SettingsStore::Check(int result, const char* what) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) Fail(what);
}

void SettingsStore::Fail(const char* what) const {
    throw std::runtime_error("settings store " + path_ + ": " + what + ": " + sqlite3_errmsg(db_.get()));
}

}  // namespace engine
