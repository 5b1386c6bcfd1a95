/*
 * Keeps settings in a database file and carries on in memory once that file cannot be used. The
 * constructor picks the file or a memory database, and the getters and setters then go through
 * Guarded, which catches the first failure. StopSaving records the reason and swaps database_ for
 * a copy in memory. From then on saveProblem_ is not empty, and it marks that changes no longer
 * reach the file.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInMemory = ":memory:";
constexpr const char* kDiskFull = "the disk is full";

bool DiskFull(int systemError) { return systemError == ENOSPC || systemError == EDQUOT; }

/// A file marked read-only is left alone even by a user the system would let write it.
bool ReadOnly(const fs::path& path, fs::perms permissions) {
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The permission bits are tested on their own because access succeeds for root even when no
    // write bit is set.
    return (permissions & anyWrite) == fs::perms::none || access(path.c_str(), W_OK) != 0;
}

/// Why the file cannot be used before SQLite is asked to open it; empty when nothing is known against it.
std::string ReasonNotToOpen(const fs::path& path) {
    std::error_code error;
    // The error_code overload does not throw. A missing file gives a status that is neither a
    // directory nor existing, so no reason is returned and SQLite may create the file.
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) return "it is a directory";
    if (fs::exists(status) && ReadOnly(path, status.permissions())) return "the file is read-only";
    return "";
}

/// A reason people can act on; SQLite's own words where they are clear. A full disk often reaches
/// SQLite as a failed write into its shared-memory file, which it calls a disk I/O error.
std::string Reason(const SettingsDatabase::Failure& failure) {
    // Extended codes hold the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    const int primary = failure.code & 0xff;
    if (primary == SQLITE_FULL || DiskFull(failure.systemError)) return kDiskFull;
    if (primary == SQLITE_NOTADB) return "not a database";
    if (primary == SQLITE_CORRUPT) return "the database is damaged";
    if (primary == SQLITE_READONLY) return "the file is read-only";
    std::string reason = failure.what();
    if (failure.systemError != 0) reason += std::string(" (") + std::strerror(failure.systemError) + ")";
    return reason;
}

/// Makes the folder that holds `path`; a reason when it cannot be made.
std::string MakeFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The error is tested, not the return value, which is also false when the folder already
    // exists.
    if (!error) return "";
    if (DiskFull(error.value())) return kDiskFull;
    return "its folder cannot be made (" + error.message() + ")";
}

}  // namespace

SettingsStore::SettingsStore(const std::string& dataDir)
    : path_(dataDir == kInMemory ? dataDir : (fs::path(dataDir) / "settings.db").string()) {
    if (dataDir == kInMemory) {
        database_ = SettingsDatabase::InMemory();
    } else if (const std::string reason = MakeFolder(path_); !reason.empty()) {
        // Without the folder there is no file to copy, so the store starts empty.
        StopSaving(reason, std::nullopt);
    } else if (const std::string refusal = ReasonNotToOpen(path_); !refusal.empty()) {
        // A read-only file can still be read, so its values are loaded into memory; a directory
        // gives no copy and the store starts empty.
        StopSaving(refusal, SettingsDatabase::InMemoryCopyOfFile(path_));
    } else {
        OpenFile();
    }
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::OpenFile() {
    try {
        database_ = SettingsDatabase::OpenFile(path_);
    } catch (const SettingsDatabase::Failure& failure) {
        // The copy is attempted even after a failed open, so stored values stay readable when, for
        // example, only the switch to WAL failed.
        StopSaving(Reason(failure), SettingsDatabase::InMemoryCopyOfFile(path_));
    }
}

// Runs the operation on the current database. When the file fails, the store moves to memory and
// the operation runs a second time there, so a write that failed on disk still takes effect for
// this session. Operations must therefore bear being repeated. Once in memory, a failure goes
// straight to the caller.
template <class Operation> auto SettingsStore::Guarded(Operation operation) const {
    if (!saveProblem_.empty()) return operation(*database_);
    try {
        return operation(*database_);
    } catch (const SettingsDatabase::Failure& failure) {
        // A store that began in memory has no file to give up, so there is nothing to fall back
        // to.
        if (path_ == kInMemory) throw;
        // This has to come before StopSaving, which replaces database_ and thereby closes the
        // connection that the setting applies to.
        database_->LeaveFileAsIs();
        // The copy is made while the old connection is still open, as arguments are evaluated
        // before the call.
        StopSaving(Reason(failure), database_->InMemoryCopy());
        return operation(*database_);
    }
}

// Const because a failing read can end saving too, not just a failing write.
void SettingsStore::StopSaving(const std::string& reason, std::optional<SettingsDatabase> memory) const {
    saveProblem_ = "Progress cannot be saved: " + path_ + ": " + reason;
    Log::Warning("{}", saveProblem_);
    try {
        // Without a copy the store goes on empty, and getters return their defaults.
        database_ = memory ? std::move(memory) : SettingsDatabase::InMemory();
    } catch (const SettingsDatabase::Failure& failure) {
        throw std::runtime_error(std::string("settings store in memory: ") + failure.what());
    }
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const std::optional<int64_t> value = Guarded([&](SettingsDatabase& db) { return db.ReadInt(key); });
    // SetInt writes 32-bit values, so those come back unchanged from the 64-bit column.
    return value ? static_cast<int32_t>(*value) : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Guarded([&](SettingsDatabase& db) { db.WriteInt(key, value); });
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    const std::optional<double> value = Guarded([&](SettingsDatabase& db) { return db.ReadFloat(key); });
    // Every float is exact as a double, so a value written by SetFloat narrows back to the same
    // float.
    return value ? static_cast<float>(*value) : defaultValue;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    Guarded([&](SettingsDatabase& db) { db.WriteFloat(key, value); });
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Guarded([&](SettingsDatabase& db) { return db.ReadString(key); }).value_or(defaultValue);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Guarded([&](SettingsDatabase& db) { db.WriteString(key, value); });
}

// True for a key of whatever kind, so GetInt can still return its default for a key that exists as
// a string.
bool SettingsStore::HasKey(const std::string& key) const { return KindOf(key).has_value(); }

std::optional<SettingsStore::Kind> SettingsStore::KindOf(const std::string& key) const {
    return Guarded([&](SettingsDatabase& db) { return db.KindOf(key); });
}

void SettingsStore::CopyKey(const std::string& from, const std::string& to) {
    Guarded([&](SettingsDatabase& db) { db.Copy(from, to); });
}

void SettingsStore::DeleteKey(const std::string& key) {
    Guarded([&](SettingsDatabase& db) { db.Delete(key); });
}

void SettingsStore::DeleteAll() {
    Guarded([](SettingsDatabase& db) { db.DeleteAll(); });
}

}  // namespace engine
