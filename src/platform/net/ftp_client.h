#pragma once
// FTP transfers on the network layer: the size of a remote file, an upload of bytes and a download into a local
// file. Each reports exactly once, on the main thread. Only ftp and ftps addresses are used (ftps with its
// certificate checked); the account travels as the login, never inside the address or the log.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct FtpTarget {
    /// The folder address, such as "ftp://host/saves/"; the file name is appended as it stands.
    std::string folderUrl;
    /// A plain file name: no folder separators, no "." or "..", no control characters. Anything else is refused
    /// before it reaches the server.
    std::string fileName;
    std::string user;
    std::string password;
    /// The whole transfer must end within this time.
    double timeoutSeconds = 20.0;
};

struct FtpResult {
    bool ok = false;
    /// The server's last reply code (550 = file unavailable), 0 when no server replied.
    long status = 0;
    /// The size of the remote file (size query only).
    int64_t size = -1;
    /// What went wrong, for the log; empty on success.
    std::string error;
};

class Ftp {
public:
    /// True for a name that may be used as FtpTarget::fileName.
    static bool IsPlainFileName(const std::string& name);

    static void Size(FtpTarget target, std::function<void(const FtpResult&)> done);
    static void Upload(FtpTarget target, std::string bytes, std::function<void(const FtpResult&)> done);
    /// Writes the remote file to `local` only when the whole transfer succeeded; otherwise `local` is untouched.
    static void Download(FtpTarget target, std::filesystem::path local, std::function<void(const FtpResult&)> done);
};

}  // namespace engine
