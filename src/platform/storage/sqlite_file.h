#pragma once
// One store file in SQLite: opening it with the settings the store relies on, telling damage from other failures,
// reading it whole and writing changes in one transaction. Used only inside the storage folder.

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/storage/store_values.h"

namespace engine {

class SqliteFile {
public:
    enum class Status { Ok, Damaged, Failed };

    SqliteFile() = default;
    ~SqliteFile();
    SqliteFile(SqliteFile&& o) noexcept;
    SqliteFile& operator=(SqliteFile&& o) noexcept;

    /// Opens an existing store file, checks it and reads every value into `values`. `Damaged` means the file is not
    /// a sound store (set it aside); `Failed` means it could not be read for another reason (leave it alone).
    Status Open(const std::filesystem::path& file, StoredValues& values);
    /// Writes a complete new store file next to `file` and moves it into place, so a crash leaves either the old
    /// file or the whole new one.
    static Status WriteWhole(const std::filesystem::path& file, const StoredValues& values, std::string& why);

    /// Applies the changes in one transaction; on failure nothing is applied.
    bool Apply(const StoreChanges& changes);
    /// Replaces the whole content in one transaction.
    bool Replace(const StoredValues& values);
    /// Makes the commits so far outlast a power cut by syncing the file's write-ahead log. Touches no SQLite state,
    /// so it may run on another thread while commits go on.
    static bool SyncLog(const std::filesystem::path& file);

    bool IsOpen() const { return db_ != nullptr; }
    void Close();
    /// The last failure, for the log.
    const std::string& Why() const { return why_; }

private:
    Status Fail(int code, const std::string& what);
    bool Exec(const char* sql);
    bool Prepare();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string why_;
};

}  // namespace engine
