#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/storage/storage_error.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw StorageError("cannot use the data folder " + folder.string() + ": " + std::strerror(errno));
    // flock, not fcntl: an fcntl lock would vanish as soon as any other descriptor of the file is closed.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        char holder[32] = {};
        ssize_t n = ::pread(fd_, holder, sizeof holder - 1, 0);
        ::close(fd_);
        fd_ = -1;
        if (error != EWOULDBLOCK)
            throw StorageError("cannot lock the data folder " + folder.string() + ": " + std::strerror(error));
        std::string who = n > 0 ? " (process " + std::string(holder, size_t(n)) + ")" : "";
        throw StorageError("the game is already running on the data folder " + folder.string() + who +
                           "; close it before starting another");
    }
    const std::string pid = std::to_string(::getpid());
    // The process number only makes a refusal friendlier; the lock holds without it.
    const bool noted = ::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) == ssize_t(pid.size());
    (void)noted;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

}  // namespace engine
