/*
 * Runs scripted HTTP and FTP servers as Python child processes on the loopback address and deals
 * with them through one pipe and some files. The pipe carries the port a child listens on; the
 * answers of the HTTP server are changed by replacing its routes file, and what either server
 * received is read from its log. While a test waits for a result, PollUntil keeps the network
 * layer running.
 */
#include "platform/net/local_server.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/net/net.h"

namespace testing_net {

namespace {

// The Python scripts lie beside this source and are found through the path the compiler was given
// for it.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

}  // namespace

// The first argument must be the program's full path, as execv does not search PATH, and a second
// must follow, as the error text names it. The constructor blocks until the child has printed a
// line or closed its output.
ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
        // The child's standard output becomes the pipe; the two original descriptors are closed so
        // that they do not stay open in the started program.
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent, and the closing pipe lets the parent go on.
        _exit(127);
    }
    // While the parent held a write end too, the read below would never see the end of the pipe if
    // the child died before printing.
    close(pipeFds[1]);
    std::string line;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(pipeFds[0]);
    // An empty line or one that does not start with a number gives 0 and so ends in the exception.
    port_ = std::atoi(line.c_str());
    if (port_ <= 0) throw std::runtime_error("test server did not start: " + arguments[1]);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waiting after the signal collects the child, so no zombie is left and the server is gone
        // when the destructor returns.
        waitpid(pid_, nullptr, 0);
    }
}

TempFolder::TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("kelvand-net-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a file error there and does not throw it out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::optional<TlsFiles> SelfSignedCertificate(const std::filesystem::path& folder) {
    TlsFiles files{folder / "certificate.pem", folder / "key.pem"};
    // The address is also given as a subjectAltName, since TLS clients match an IP address against
    // that entry.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        files.key.string() + "' -out '" + files.certificate.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(files.certificate)) return std::nullopt;
    return files;
}

HttpTestServer::HttpTestServer() : HttpTestServer(TlsFiles{}) {}

// An empty certificate path means plain HTTP, which is how the default constructor gets it.
HttpTestServer::HttpTestServer(const TlsFiles& tls) : tls_(!tls.certificate.empty()) {
    // Both files are written and closed before the child starts, so it finds them in place.
    std::ofstream(folder_.Path() / "routes.json") << "{}";
    std::ofstream(folder_.Path() / "log.jsonl");
    std::vector<std::string> arguments{"/usr/bin/python3", (kHere / "test_server.py").string(),
                                       (folder_.Path() / "routes.json").string(),
                                       (folder_.Path() / "log.jsonl").string()};
    if (tls_) {
        arguments.push_back(tls.certificate.string());
        arguments.push_back(tls.key.string());
    }
    // The process is the last member and so the first destroyed: the server stops before its
    // folder is removed.
    process_ = std::make_unique<ServerProcess>(std::move(arguments));
}

void HttpTestServer::Route(const std::string& path, nlohmann::json route) {
    routes_[path] = std::move(route);
    // The whole table is written under another name and then renamed over the old one. Within a
    // folder the rename replaces the file in one step, so the running server reads the old table
    // or the new one, not half of either.
    auto temporary = folder_.Path() / "routes.json.new";
    std::ofstream(temporary) << routes_.dump();
    std::filesystem::rename(temporary, folder_.Path() / "routes.json");
}

void HttpTestServer::Reply(const std::string& path, nlohmann::json result, const std::string& msg) {
    // The body is itself JSON turned into a string, so it is encoded a second time when the table
    // is written.
    Route(path, {{"status", 200}, {"body", nlohmann::json{{"result", result}, {"msg", msg}}.dump()}});
}

std::string HttpTestServer::Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(process_->Port()) + path;
}

// Reads the log from its start on each call, so requests seen before are returned again.
std::vector<nlohmann::json> HttpTestServer::Requests() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(folder_.Path() / "log.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::vector<nlohmann::json> HttpTestServer::RequestsTo(const std::string& path) const {
    std::vector<nlohmann::json> out;
    for (auto& r : Requests())
        if (r["path"] == path) out.push_back(r);
    return out;
}

FtpTestServer::FtpTestServer(std::string user, std::string password, int sendLimit) {
    // The command log has a folder of its own, so it does not turn up among the files being
    // served.
    std::vector<std::string> arguments{
        "/usr/bin/python3", (kHere / "ftp_server.py").string(),           root_.Path().string(), user,
        password,           (logFolder_.Path() / "commands.log").string()};
    if (sendLimit > 0) arguments.push_back(std::to_string(sendLimit));
    process_ = std::make_unique<ServerProcess>(std::move(arguments));
}

std::string FtpTestServer::FolderUrl() const {
    return "ftp://127.0.0.1:" + std::to_string(process_->Port()) + "/";
}

std::vector<std::string> FtpTestServer::Commands() const {
    std::vector<std::string> out;
    std::ifstream in(logFolder_.Path() / "commands.log");
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

int RefusedPort() {
    // Bind a port and close it again: nothing listens there for the rest of the test.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes the system choose a free one; getsockname then tells which, in
    // network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// The condition is asked before the clock, so one already met returns true without a poll, and one
// met by the last poll counts even if the limit has just passed.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Net::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace testing_net
