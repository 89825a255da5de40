#pragma once
// Starts the loopback test servers (a scripted HTTP server and an FTP server) as child processes, on free ports, and
// stops them when the test ends.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_net {

/// A child process whose first output line is the port it listens on.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    int Port() const { return port_; }

private:
    int pid_ = -1;
    int port_ = 0;
};

/// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A certificate and its key for a server speaking TLS.
struct TlsFiles {
    std::filesystem::path certificate, key;
};
/// A certificate for 127.0.0.1 that signs itself, written into `folder` by the openssl tool; nothing without the tool.
std::optional<TlsFiles> SelfSignedCertificate(const std::filesystem::path& folder);

/// The HTTP server: answers per path from a routes table that may change while it runs, and records each request.
class HttpTestServer {
public:
    HttpTestServer();
    /// The same server speaking HTTPS with the given certificate.
    explicit HttpTestServer(const TlsFiles& tls);
    /// `route` is {"status", "body", "delay", "mode"} as the server script reads it.
    void Route(const std::string& path, nlohmann::json route);
    /// Answers `path` with status 200 and a protocol reply {"result": result, "msg": msg}.
    void Reply(const std::string& path, nlohmann::json result, const std::string& msg);
    std::string Url(const std::string& path) const;
    /// The requests received so far: {"path", "headers", "body"} each.
    std::vector<nlohmann::json> Requests() const;
    std::vector<nlohmann::json> RequestsTo(const std::string& path) const;

private:
    TempFolder folder_;
    bool tls_ = false;
    nlohmann::json routes_ = nlohmann::json::object();
    std::unique_ptr<ServerProcess> process_;
};

/// The FTP server with one account whose root is a temporary folder.
class FtpTestServer {
public:
    /// With a `sendLimit` (bytes a second) files are sent no faster.
    FtpTestServer(std::string user, std::string password, int sendLimit = 0);
    std::string FolderUrl() const;
    const std::filesystem::path& Root() const { return root_.Path(); }
    /// The commands received so far, PASS masked.
    std::vector<std::string> Commands() const;

private:
    TempFolder root_;
    TempFolder logFolder_;
    std::unique_ptr<ServerProcess> process_;
};

/// A loopback port with nothing listening on it.
int RefusedPort();

/// Polls the network layer until `done` or the limit; false on the limit.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testing_net
