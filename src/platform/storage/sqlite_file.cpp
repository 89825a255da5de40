#include "platform/storage/sqlite_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE prefs(key BLOB PRIMARY KEY, value NOT NULL) WITHOUT ROWID";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Blob(sqlite3_stmt* s, int column) {
    const void* data = sqlite3_column_blob(s, column);
    const int size = sqlite3_column_bytes(s, column);
    return data ? std::string(static_cast<const char*>(data), size_t(size)) : std::string();
}

// A rename is only lasting once the folder that holds the name is flushed.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SqliteFile::~SqliteFile() {
    Close();
}

SqliteFile::SqliteFile(SqliteFile&& o) noexcept {
    *this = std::move(o);
}

SqliteFile& SqliteFile::operator=(SqliteFile&& o) noexcept {
    if (this != &o) {
        Close();
        std::swap(db_, o.db_);
        std::swap(put_, o.put_);
        std::swap(erase_, o.erase_);
        why_ = std::move(o.why_);
    }
    return *this;
}

void SqliteFile::Close() {
    sqlite3_finalize(put_);
    sqlite3_finalize(erase_);
    put_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteFile::Status SqliteFile::Fail(int code, const std::string& what) {
    why_ = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    Close();
    return IsDamage(code) ? Status::Damaged : Status::Failed;
}

bool SqliteFile::Exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) why_ = std::string(sql) + ": " + (message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool SqliteFile::Prepare() {
    return sqlite3_prepare_v2(
               db_,
               "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1,
               &put_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
}

SqliteFile::Status SqliteFile::Open(const std::filesystem::path& file, StoredValues& values) {
    Close();
    values.clear();
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "open " + file.string());
    // One writer holds the file for the whole run (the folder lock makes sure of that), so the write-ahead log
    // needs no shared memory. Commits are not synced one by one: a commit survives the process being killed at
    // once, and the store syncs to the disk itself at the moments that matter (SyncLog).
    for (const char* pragma : {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
        if (!Exec(pragma)) return Fail(sqlite3_errcode(db_), file.string());

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "check " + file.string());
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    int checkCode = rc == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db_);
    sqlite3_finalize(check);
    if (checkCode != SQLITE_OK) return Fail(checkCode, "check " + file.string());
    if (verdict != "ok") {
        Close();
        why_ = file.string() + " failed its check: " + verdict;
        return Status::Damaged;
    }

    sqlite3_stmt* read = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &read, nullptr);
    if (rc != SQLITE_OK) {
        // A sound database without our table is not a store: set it aside like a damaged one.
        bool foreign = (rc & 0xff) == SQLITE_ERROR;
        Status s = Fail(rc, "read " + file.string());
        return foreign ? Status::Damaged : s;
    }
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        std::string key = Blob(read, 0);
        if (sqlite3_column_type(read, 1) == SQLITE_INTEGER) {
            values.insert_or_assign(std::move(key), StoredValue(int64_t(sqlite3_column_int64(read, 1))));
        } else {
            values.insert_or_assign(std::move(key), StoredValue(Blob(read, 1)));
        }
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) return Fail(rc, "read " + file.string());
    if (!Prepare()) return Fail(sqlite3_errcode(db_), "prepare " + file.string());
    return Status::Ok;
}

bool SqliteFile::Apply(const StoreChanges& changes) {
    if (!db_) return false;
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = !changes.cleared || Exec("DELETE FROM prefs");
    for (auto it = changes.changes.begin(); ok && it != changes.changes.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* s = value ? put_ : erase_;
        sqlite3_bind_blob(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* text = std::get_if<std::string>(&*value)) {
                sqlite3_bind_blob(s, 2, text->data(), int(text->size()), SQLITE_STATIC);
            } else {
                sqlite3_bind_int64(s, 2, std::get<int64_t>(*value));
            }
        }
        int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) {
            why_ = std::string("write: ") + sqlite3_errmsg(db_);
            ok = false;
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    if (ok) ok = Exec("COMMIT");
    if (!ok && !sqlite3_get_autocommit(db_)) {
        std::string why = why_;
        Exec("ROLLBACK");
        why_ = why;
    }
    return ok;
}

bool SqliteFile::SyncLog(const std::filesystem::path& file) {
    const std::string log = file.string() + "-wal";
    int fd = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;  // no log: everything is in the file already
    const bool ok = ::fdatasync(fd) == 0;
    ::close(fd);
    return ok;
}

bool SqliteFile::Replace(const StoredValues& values) {
    StoreChanges whole;
    whole.cleared = true;
    for (const auto& [key, value] : values)
        whole.changes.emplace(key, value);
    return Apply(whole);
}

SqliteFile::Status SqliteFile::WriteWhole(const std::filesystem::path& file, const StoredValues& values,
                                          std::string& why) {
    std::filesystem::path fresh = file;
    fresh += ".new";
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(fresh.string() + suffix, ignored);
        // A log left beside the destination belongs to no file any more and must not be replayed into the new one.
        if (*suffix) std::filesystem::remove(file.string() + suffix, ignored);
    }

    SqliteFile f;
    int rc = sqlite3_open_v2(fresh.c_str(), &f.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // The new file keeps a rollback journal while it is built, so that everything is in the file itself once
    // committed and the file alone can be moved into place.
    bool ok = rc == SQLITE_OK && f.Exec("PRAGMA synchronous=FULL") && f.Exec("BEGIN") && f.Exec(kCreateTable) &&
              f.Prepare() && f.Exec("COMMIT") && f.Replace(values);
    if (!ok) {
        why = f.db_ ? "write " + fresh.string() + ": " + (f.why_.empty() ? sqlite3_errmsg(f.db_) : f.why_)
                    : "write " + fresh.string() + ": " + sqlite3_errstr(rc);
        Status s = IsDamage(rc) ? Status::Damaged : Status::Failed;
        f.Close();
        std::filesystem::remove(fresh, ignored);
        return s;
    }
    f.Close();
    std::filesystem::rename(fresh, file, ignored);
    if (ignored) {
        why = "move " + fresh.string() + ": " + ignored.message();
        return Status::Failed;
    }
    SyncFolder(file.parent_path());
    return Status::Ok;
}

}  // namespace engine
