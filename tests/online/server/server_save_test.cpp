/*
 * Runs the storage client's save operations against two loopback servers. The /wb route hands out
 * an FTP address, user and password, and the FTP server then takes or gives the file. The end of
 * an operation shows in the static flags m_Next and m_LoadResult, and for transfers also in a
 * receiver. The tests compare the files on both sides and check that account details stay out of
 * the log.
 */
#include <fstream>
#include <sstream>

#include "game_server_fixture.h"
#include "platform/services/system.h"

namespace {

using online::TALMERO_GAME_STORAGE;
using testing_online::B64;
using testing_online::GameServerTest;
using testing_online::Inner;

class ServerSave : public GameServerTest {
protected:
    ServerSave() {
        std::filesystem::create_directories(content_.Path() / "table");
        system_ = std::make_unique<engine::SystemServices>(
            engine::SystemOptions{data_.Path(), content_.Path(), std::nullopt, true});
        Account(ftp_.FolderUrl(), "keeper", "pw-9f2k");
    }
    // Scripts the account answer; each field is Base64 by itself, inside an object that is Base64
    // again.
    void Account(const std::string& url, const std::string& user, const std::string& password) {
        server.Reply("/wb", 1, Inner({{"FTP_URL", B64(url)}, {"FTP_ID", B64(user)}, {"FTP_PWD", B64(password)}}));
    }
    // Turns the flag-based answer into a return value. The result is read only after Settle has
    // also drained the requests in flight.
    bool Exists(const std::string& name) {
        TALMERO_GAME_STORAGE::I().ExistSaveDataOnServer(name);
        Settle([] { return TALMERO_GAME_STORAGE::m_Next; });
        return TALMERO_GAME_STORAGE::m_LoadResult;
    }
    std::string Read(const std::filesystem::path& p) {
        std::stringstream s;
        s << std::ifstream(p, std::ios::binary).rdbuf();
        return s.str();
    }

    // Declared before system_, so the folders outlive the services that were given their paths.
    testing_net::TempFolder data_, content_;
    std::unique_ptr<engine::SystemServices> system_;
    testing_net::FtpTestServer ftp_{"keeper", "pw-9f2k"};
};

TEST_F(ServerSave, UploadsTheSaveAsUtf8AndFindsAndDownloadsIt) {
    EXPECT_FALSE(Exists("p42.json"));
    // The local file starts with a three-byte UTF-8 mark, and the uploaded copy must not: 16 bytes
    // here become 13 on the server. Binary mode keeps the bytes exact.
    std::ofstream(data_.Path() / "p42.json", std::ios::binary) << "\xEF\xBB\xBF{\"Gold\":\"10\"}";
    int uploads = 0;
    TALMERO_GAME_STORAGE::I().UploadSaveData("p42.json", [&] { ++uploads; });
    Settle([&] { return uploads > 0; });
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(Read(ftp_.Root() / "p42.json"), "{\"Gold\":\"10\"}");
    EXPECT_TRUE(Exists("p42.json"));

    // With the local file gone, the text read below can only have come from the server.
    std::filesystem::remove(data_.Path() / "p42.json");
    int downloads = 0;
    TALMERO_GAME_STORAGE::I().DownloadSaveData("p42.json", [&] { ++downloads; });
    Settle([&] { return downloads > 0; });
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(Read(data_.Path() / "p42.json"), "{\"Gold\":\"10\"}");
    // The storage server-info request carries the game key of an earlier request, empty before any.
    EXPECT_EQ(server.RequestsTo("/wb")[0]["body"], R"({"name":"","store":""})");
    EXPECT_EQ(log.find("pw-9f2k"), std::string::npos);
}

TEST_F(ServerSave, AnEmptyRemoteFileCountsAsNoCopy) {
    // Opening the stream creates a file of zero length, which gives the same answer as no file at
    // all.
    std::ofstream(ftp_.Root() / "p42.json");
    EXPECT_FALSE(Exists("p42.json"));
}

TEST_F(ServerSave, AMissingRemoteFileEndsTheDownloadWithNoLocalFile) {
    int downloads = 0;
    TALMERO_GAME_STORAGE::I().DownloadSaveData("gone.json", [&] { ++downloads; });
    Settle([&] { return downloads > 0; });
    // The receiver is called for a failed download too, so a caller must look for the file and not
    // take the call as success.
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / "gone.json"));
    EXPECT_NE(log.find("Cannot Find FileData !!"), std::string::npos);
}

TEST_F(ServerSave, AnEmptyAccountSendsNothingAndCallsNoReceiver) {
    Account(ftp_.FolderUrl(), "", "pw-9f2k");
    std::ofstream(data_.Path() / "p42.json") << "{}";
    int uploads = 0;
    // No receiver will be called, so m_Next is the only sign of the end, and it is cleared first
    // to make the wait mean something.
    TALMERO_GAME_STORAGE::m_Next = false;
    TALMERO_GAME_STORAGE::I().UploadSaveData("p42.json", [&] { ++uploads; });
    Settle([] { return TALMERO_GAME_STORAGE::m_Next; });
    EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResult);
    EXPECT_EQ(uploads, 0);
    EXPECT_TRUE(ftp_.Commands().empty());
    EXPECT_NE(log.find("Wrong FTP Information"), std::string::npos);
}

TEST_F(ServerSave, APlayerIdThatIsNotAPlainFileNameIsNeverUsed) {
    // A step up, a subfolder, and a line break that would end one FTP command and begin another.
    // Each name is refused before the account is even requested.
    for (std::string name : {"../p42.json", "a/b.json", "p\r\nDELE x.json"}) {
        // Set to true first, so the false result must come from this call.
        TALMERO_GAME_STORAGE::m_LoadResult = true;
        EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(ftp_.Commands().empty());
}

TEST_F(ServerSave, AnAddressOfAnotherKindIsRefused) {
    // An address the server names is used only with the FTP protocols.
    std::string web = server.Url("/p");
    // The file name is joined straight to the address: "/p" and "p42.json" would give
    // "/pp42.json", the path checked below.
    Account(web, "keeper", "pw-9f2k");
    EXPECT_FALSE(Exists("p42.json"));
    EXPECT_TRUE(server.RequestsTo("/pp42.json").empty());
    EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResultMsg.empty());
}

TEST_F(ServerSave, AnAccountReplyCutShortFailsWithoutLoggingThePassword) {
    const std::string password = B64("pw-9f2k");
    const std::string inner = R"({"FTP_URL":")" + B64(ftp_.FolderUrl()) + R"(","FTP_ID":")" + B64("keeper") +
                              R"(","FTP_PWD":")" + password;  // the closing quote and brace never came
    // Adds the quote and brace that inner lacks, so in the second case only the outer reply is
    // broken.
    const std::string wholeMsg = B64(inner + "\"}");
    struct Case {
        const char* name;
        std::string body;
        /// What a reader that quotes the text it choked on would put in the log.
        std::string leak;
    };
    // In the first case the outer JSON is whole and the inner text ends in the encoded password.
    // In the second the outer text stops early, and the last 16 characters of msg stand for its
    // tail.
    const Case cases[] = {
        {"inner layer cut", nlohmann::json{{"result", 1}, {"msg", B64(inner)}}.dump(), password},
        {"reply cut", R"({"result":1,"msg":")" + wholeMsg, wholeMsg.substr(wholeMsg.size() - 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        server.Route("/wb", {{"status", 200}, {"body", c.body}});
        TALMERO_GAME_STORAGE::m_LoadResult = true;
        EXPECT_FALSE(Exists("p42.json"));
        EXPECT_NE(log.find("GetServerInfo Error: "), std::string::npos);
        EXPECT_EQ(log.find(c.leak), std::string::npos) << log;
    }
    EXPECT_TRUE(ftp_.Commands().empty());
}

TEST_F(ServerSave, AStatusOtherThan550CountsAsACopy) {
    Account(ftp_.FolderUrl(), "keeper", "wrong");
    // The refused log-in gives 530, not 550, so the answer is true although no file was seen.
    EXPECT_TRUE(Exists("p42.json"));
    EXPECT_NE(log.find("ExistSaveData Exception StatusCode: 530"), std::string::npos);
}

}  // namespace
