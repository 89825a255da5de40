#pragma once
// An exclusive claim on a data folder for the life of the process, so that two games never write one store.
// The operating system drops the claim when the process ends, however it ends.

#include <filesystem>

namespace engine {

class FolderLock {
public:
    /// Throws StorageError naming the folder (and the process holding it) when the folder is already claimed.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = "instance.lock";

private:
    int fd_ = -1;
};

}  // namespace engine
