/*
 * Drives the HTTP and FTP clients against servers started on the local machine, with no outside
 * network. Each test starts a request whose callback copies the result into a local report, polls
 * engine::Net until that report arrives, then checks what came back and, where it matters, what
 * the server or disk holds. Reports are written through captured references or pointers, so they
 * must stay in place until the wait is over. The helpers poll on after the first report, so a
 * second one would show up in the count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/net/ftp_client.h"
#include "platform/net/http_client.h"
#include "platform/net/local_server.h"
#include "platform/net/net.h"

namespace {

using testing_net::FtpTestServer;
using testing_net::HttpTestServer;
using testing_net::PollUntil;

struct Reports {
    int count = 0;
    engine::HttpResult last;
};

// Sends one POST and returns only after the callback has run. The 20 further polls give a
// duplicate report the chance to raise count above 1, which the callers check, and by then no
// request may remain in flight.
Reports PostAndWait(const std::string& url, double timeout = 5.0) {
    Reports reports;
    engine::HttpRequest request{url, "{\"name\":\"k\"}", {{"Content-Type", "application/json"}}, timeout};
    engine::Http::Post(request, [&](const engine::HttpResult& r) {
        ++reports.count;
        reports.last = r;
    });
    EXPECT_TRUE(PollUntil([&] { return reports.count > 0; }));
    // Nothing further arrives once it has reported.
    for (int i = 0; i < 20; ++i)
        engine::Net::Poll();
    EXPECT_EQ(engine::Net::RequestsInFlight(), 0);
    return reports;
}

TEST(HttpClient, PostsTheBodyAndHeadersAndReadsTheReply) {
    HttpTestServer server;
    server.Route("/info", {{"status", 200}, {"body", "{\"result\":1}"}});
    Reports r = PostAndWait(server.Url("/info"));
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.last.Ok());
    EXPECT_EQ(r.last.status, 200);
    EXPECT_EQ(r.last.body, "{\"result\":1}");
    auto sent = server.RequestsTo("/info");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["body"], "{\"name\":\"k\"}");
    EXPECT_EQ(sent[0]["headers"]["Content-Type"], "application/json");
}

// Only the 500 reply counts as an HTTP error, because a complete answer arrived. In the other
// cases there was no complete answer, so networkError is set.
TEST(HttpClient, EveryFailureReportsOnceAndTellsNetworkFromHttpErrors) {
    HttpTestServer server;
    server.Route("/error", {{"status", 500}, {"body", "oops"}});
    server.Route("/silent", {{"mode", "silent"}});
    // The status line says 200 but the body breaks off, so a good status alone must not make the
    // result Ok.
    server.Route("/cut", {{"status", 200}, {"body", "{\"res"}, {"mode", "cut"}});
    server.Route("/close", {{"mode", "close"}});
    struct Case {
        std::string url;
        bool networkError;
    };
    const Case cases[] = {
        {server.Url("/error"), false},
        {server.Url("/silent"), true},
        {server.Url("/cut"), true},
        {server.Url("/close"), true},
        {"http://127.0.0.1:" + std::to_string(testing_net::RefusedPort()) + "/x", true},
        // Another kind of address never reaches anything.
        {"file:///etc/hostname", true},
        {"ftp://127.0.0.1:1/x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The one-second timeout is what ends the silent case; with the default it would take
        // five.
        Reports r = PostAndWait(c.url, 1.0);
        EXPECT_EQ(r.count, 1);
        EXPECT_FALSE(r.last.Ok());
        EXPECT_EQ(r.last.networkError, c.networkError);
        EXPECT_FALSE(r.last.error.empty());
    }
}

// The reply is a perfectly good one, so the certificate is the only reason to fail. The empty
// request list shows that the POST was not handed over before the certificate was refused.
TEST(HttpClient, AServerWhoseCertificateIsNotTrustedIsNotTalkedTo) {
    testing_net::TempFolder folder;
    std::optional<testing_net::TlsFiles> tls = testing_net::SelfSignedCertificate(folder.Path());
    if (!tls) GTEST_SKIP() << "the openssl tool is not installed";
    HttpTestServer server(*tls);
    server.Route("/info", {{"status", 200}, {"body", "{\"result\":1}"}});
    Reports r = PostAndWait(server.Url("/info"), 2.0);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.last.networkError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClient, ASilentServerIsGivenUpOnAtTheTimeOut) {
    HttpTestServer server;
    server.Route("/silent", {{"mode", "silent"}});
    auto start = std::chrono::steady_clock::now();
    Reports r = PostAndWait(server.Url("/silent"), 1.0);
    // The measured time includes the extra polls in PostAndWait, hence a bound of 3 seconds for a
    // timeout of 1.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(r.last.networkError);
    EXPECT_LT(seconds, 3.0);
}

// Collects the outcome of one transfer. Receiver captures this, so the object must not move or go
// out of scope before Wait returns, and each transfer needs its own report because Wait insists on
// a count of exactly 1.
struct FtpReport {
    int count = 0;
    engine::FtpResult last;
    std::function<void(const engine::FtpResult&)> Receiver() {
        return [this](const engine::FtpResult& r) {
            ++count;
            last = r;
        };
    }
    void Wait() {
        EXPECT_TRUE(PollUntil([&] { return count > 0; }));
        for (int i = 0; i < 20; ++i)
            engine::Net::Poll();
        EXPECT_EQ(count, 1);
    }
};

// Gives each test its own server, local folder and captured log. The hook writes to log_ through
// this: it is added after the members exist and removed in the destructor body, before they are
// destroyed.
class FtpClient : public ::testing::Test {
protected:
    FtpClient() {
        logHook_ = engine::Log::AddHook(
            [this](engine::LogType, std::string_view m, std::string_view) { log_ += std::string(m) + "\n"; });
    }
    ~FtpClient() override { engine::Log::RemoveHook(logHook_); }
    engine::FtpTarget Target(const std::string& name) const {
        return {server_.FolderUrl(), name, "keeper", "s3cret-pw", 5.0};
    }
    FtpTestServer server_{"keeper", "s3cret-pw"};
    testing_net::TempFolder local_;
    std::string log_;
    int logHook_ = 0;
};

TEST_F(FtpClient, UploadsSizesAndDownloadsAFile) {
    FtpReport up;
    engine::Ftp::Upload(Target("p1.json"), "{\"a\":\"\xc3\xa9\"}", up.Receiver());
    up.Wait();
    // An assertion that stops the test, since the size and download steps need the uploaded file.
    ASSERT_TRUE(up.last.ok) << up.last.error;
    std::stringstream stored;
    stored << std::ifstream(server_.Root() / "p1.json").rdbuf();
    EXPECT_EQ(stored.str(), "{\"a\":\"\xc3\xa9\"}");

    FtpReport size;
    engine::Ftp::Size(Target("p1.json"), size.Receiver());
    size.Wait();
    EXPECT_TRUE(size.last.ok);
    // The size is in bytes, not characters: the accented letter takes two, so nine characters give
    // 10.
    EXPECT_EQ(size.last.size, 10);

    FtpReport down;
    engine::Ftp::Download(Target("p1.json"), local_.Path() / "copy.json", down.Receiver());
    down.Wait();
    EXPECT_TRUE(down.last.ok);
    std::stringstream copied;
    copied << std::ifstream(local_.Path() / "copy.json").rdbuf();
    EXPECT_EQ(copied.str(), stored.str());
    EXPECT_EQ(log_.find("s3cret-pw"), std::string::npos);
}

TEST_F(FtpClient, AMissingFileGivesStatus550AndADownloadLeavesNoFile) {
    FtpReport size;
    engine::Ftp::Size(Target("absent.json"), size.Receiver());
    size.Wait();
    EXPECT_FALSE(size.last.ok);
    EXPECT_EQ(size.last.status, 550);

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // download starts.
    std::ofstream(local_.Path() / "kept.json") << "local";
    FtpReport down;
    engine::Ftp::Download(Target("absent.json"), local_.Path() / "kept.json", down.Receiver());
    down.Wait();
    EXPECT_FALSE(down.last.ok);
    EXPECT_EQ(down.last.status, 550);
    std::stringstream kept;
    kept << std::ifstream(local_.Path() / "kept.json").rdbuf();
    EXPECT_EQ(kept.str(), "local");
    EXPECT_FALSE(std::filesystem::exists(local_.Path() / "kept.json.part"));
}

TEST(FtpDownload, ATransferCutOffHalfwayLeavesTheLocalFileAsItWas) {
    // At this rate the file of 8 * 16 KiB = 128 KiB would need about 8 seconds, so the 1-second
    // timeout cuts it off early on.
    constexpr int kBytesASecond = 16 * 1024;
    FtpTestServer slow("keeper", "s3cret-pw", kBytesASecond);
    std::ofstream(slow.Root() / "big.json") << std::string(8 * kBytesASecond, 'x');
    testing_net::TempFolder local;
    const auto kept = local.Path() / "kept.json";
    const auto partial = local.Path() / "kept.json.part";
    std::ofstream(kept) << "local";
    FtpReport down;
    engine::Ftp::Download({slow.FolderUrl(), "big.json", "keeper", "s3cret-pw", 1.0}, kept, down.Receiver());
    // Part of the file has come in before the time runs out.
    bool sawPartial = false;
    // The partial file has to be looked for during the transfer, because it must be gone once the
    // result is in. The flag stays set after one sighting.
    EXPECT_TRUE(PollUntil([&] {
        sawPartial = sawPartial || std::filesystem::exists(partial);
        return down.count > 0;
    }));
    down.Wait();
    EXPECT_TRUE(sawPartial);
    EXPECT_FALSE(down.last.ok);
    std::stringstream text;
    text << std::ifstream(kept).rdbuf();
    EXPECT_EQ(text.str(), "local");
    EXPECT_FALSE(std::filesystem::exists(partial));
}

// Path separators, "..", a line break that would begin a second FTP command, and an empty name are
// all refused locally. Status 0 means no server reply, and the empty command list shows that not
// even a login was sent. The failure still arrives through the callback.
TEST_F(FtpClient, ANameThatIsNotAPlainFileNameNeverReachesTheServer) {
    for (std::string name : {"../escape.json", "a/b.json", "x\r\nDELE p1.json", "..", ""}) {
        SCOPED_TRACE(name);
        FtpReport r;
        engine::Ftp::Upload(Target(name), "x", r.Receiver());
        r.Wait();
        EXPECT_FALSE(r.last.ok);
        EXPECT_EQ(r.last.status, 0);
    }
    EXPECT_TRUE(server_.Commands().empty());
}

TEST_F(FtpClient, AWrongPasswordFailsWithTheServersStatus) {
    FtpReport r;
    auto target = Target("p1.json");
    target.password = "wrong";
    engine::Ftp::Size(target, r.Receiver());
    r.Wait();
    EXPECT_FALSE(r.last.ok);
    EXPECT_EQ(r.last.status, 530);
}

}  // namespace
