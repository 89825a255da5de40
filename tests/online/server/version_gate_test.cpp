/*
 * Checks the version comparison by itself, then through the version request, the version list and
 * the notices. The clients answer through static flags: m_Next says that the operation is over
 * and, for the version checks, m_LoadResult says that an update is needed. A version request that
 * fails must leave m_LoadResult false, so that the game goes on. The store link is kept apart in
 * m_StoreLinkURL.
 */
#include "game_server_fixture.h"

namespace {

using online::TALMERO_GAME_STORAGE;
using testing_online::B64;
using testing_online::GameServerTest;
using testing_online::Inner;

TEST(VersionGate, ComparesVersionsPartByPart) {
    struct Case {
        const char* server;
        const char* application;
        bool update;
    };
    // Parts compare as numbers: 1.10 is above 1.9, and 2 is below 10. When the shared parts are
    // equal, an extra part on the server's side asks for an update, even a zero as in 1.2.0
    // against 1.2, while an extra part on the application's side does not. A part with a letter,
    // 2b against 2, also asks for one.
    const Case cases[] = {
        {"1.2.3", "1.2", true},  {"1.2", "1.2.9", false},   {"1.10", "1.9", true},     {"1.2.0", "1.2", true},
        {"1.2b", "1.2.0", true}, {"1.1.9", "1.2.0", false}, {"1.0.0", "1.0.0", false}, {"2", "10.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TALMERO_GAME_STORAGE::NeedsUpdate(c.server, c.application), c.update)
            << c.server << " vs " << c.application;
}

class VersionCheck : public GameServerTest {
protected:
    // Runs one check as version 1.2.0, which must be set before the call because the answer is
    // compared with it. m_Next is left true, as after an earlier operation; Settle also drains the
    // requests, so the result is read after the answer is in.
    void Run() {
        TALMERO_GAME_STORAGE::m_Next = true;
        TALMERO_GAME_STORAGE::I().appVersion = "1.2.0";
        TALMERO_GAME_STORAGE::I().VersionCheck();
        Settle([] { return TALMERO_GAME_STORAGE::m_Next; });
    }
    // Both fields are Base64 inside an object that is Base64 again; the version list further down
    // sends the same two fields plain.
    void Answer(const std::string& version, const std::string& link) {
        server.Reply("/vr", 1, Inner({{"APP_VERSION", B64(version)}, {"LINK_URL", B64(link)}}));
    }
};

TEST_F(VersionCheck, ANewerVersionStopsTheGameAndKeepsTheStoreLink) {
    Answer("1.3.0", "https://store.example/kelvand");
    Run();
    EXPECT_TRUE(TALMERO_GAME_STORAGE::m_LoadResult);
    EXPECT_EQ(TALMERO_GAME_STORAGE::I().m_StoreLinkURL, "https://store.example/kelvand");
    auto sent = server.RequestsTo("/vr");
    // A fatal check, because the lines below index the first request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["body"], R"({"name":"kelvand-key","store":"store-one"})");
    EXPECT_EQ(sent[0]["headers"]["Content-Type"], "application/json");
    EXPECT_EQ(sent[0]["headers"]["Accept"], "application/json");

    // The same version as the application's: the flag from the first run must go back to false.
    Answer("1.2.0", "https://store.example/kelvand");
    Run();
    EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResult);
}

TEST_F(VersionCheck, AnEmptyLinkAsksForNoUpdateAndKeepsTheOldLink) {
    TALMERO_GAME_STORAGE::I().m_StoreLinkURL = "https://old.example";
    // 9.0.0 is far above 1.2.0, so only the empty link can be what holds the update back.
    Answer("9.0.0", "");
    Run();
    EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResult);
    EXPECT_EQ(TALMERO_GAME_STORAGE::I().m_StoreLinkURL, "https://old.example");
    EXPECT_NE(log.find("Wrong Version Information"), std::string::npos);
}

TEST_F(VersionCheck, EveryFailureLetsTheGameOnWithoutAnUpdate) {
    // The faults cover a refusal with the result as a number and as text, a server error, a body
    // that is not JSON, a reply without a result, a msg outside the Base64 alphabet, an inner
    // object without its link, a reply cut short and a closed connection.
    const nlohmann::json failures[] = {
        {{"status", 200}, {"body", R"({"result":0,"msg":"closed"})"}},
        {{"status", 200}, {"body", R"({"result":"0","msg":"closed"})"}},
        {{"status", 500}, {"body", "down"}},
        {{"status", 200}, {"body", "not json"}},
        {{"status", 200}, {"body", R"({"msg":"no result"})"}},
        {{"status", 200}, {"body", R"({"result":1,"msg":"%%%"})"}},
        {{"status", 200}, {"body", R"({"result":1,"msg":")" + B64(R"({"APP_VERSION":"OS4w"})") + "\"}"}},
        {{"status", 200}, {"body", R"({"result":1,"msg":"abc)"}, {"mode", "cut"}},
        {{"mode", "close"}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.dump());
        server.Route("/vr", failure);
        // Starts as if an update were needed, so a failure path that forgot to write the flag
        // would be noticed.
        TALMERO_GAME_STORAGE::m_LoadResult = true;
        Run();
        EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResult);
        EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResultMsg.empty());
    }
}

TEST_F(VersionCheck, ASilentServerHoldsTheTitleForFiveSecondsAtMost) {
    server.Route("/vr", {{"mode", "silent"}});
    // Measured on the real clock, because the wait for the server passes in real time.
    auto start = std::chrono::steady_clock::now();
    Run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResult);
    // Five seconds for the request and half a second of slack for polling.
    EXPECT_LT(seconds, 5.5);
}

TEST_F(VersionCheck, WithoutAServerNothingIsSentAndTheGamePlays) {
    online::OnlineSettings::Set({});
    // A newer version stands ready on the server, so a request sent by mistake would change the
    // result.
    Answer("9.0.0", "https://store.example");
    TALMERO_GAME_STORAGE::m_Next = false;
    TALMERO_GAME_STORAGE::I().VersionCheck();
    // There is no Settle: without an address the check must be over when the call returns.
    EXPECT_TRUE(TALMERO_GAME_STORAGE::m_Next);
    EXPECT_FALSE(TALMERO_GAME_STORAGE::m_LoadResult);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(VersionCheck, AsksThePlugInForAllThreeValuesWhenOneIsEmpty) {
    Answer("1.0.0", "https://store.example");
    auto& storage = TALMERO_GAME_STORAGE::I();
    // Only two of the three values are filled in by hand, and the reset left the third empty. The
    // check then fetches all three, which replaces the stale ones instead of mixing them with a
    // fresh address.
    storage.sr = "stale-store";
    storage.k = "stale-key";
    Run();
    EXPECT_EQ(storage.sr, "store-one");
    EXPECT_EQ(storage.k, "kelvand-key");
}

TEST_F(GameServerTest, TheVersionListAnswersWithTheMatchingEntrysLink) {
    server.Reply("/vr2", 1,
                 Inner({{"VERSIONS",
                         {{{"APP_VERSION", "1.0.0"}, {"LINK_URL", "https://a"}},
                          {{"APP_VERSION", "1.0.1"}, {"LINK_URL", "https://b"}}}}}));
    struct Case {
        const char* app;
        bool update;
    };
    for (Case c : {Case{"1.0.1", false}, Case{"1.0.2", true}}) {
        TALMERO_GAME_STORAGE::I().appVersion = c.app;
        TALMERO_GAME_STORAGE::I().VersionCheck2();
        Settle([] { return TALMERO_GAME_STORAGE::m_Next; });
        EXPECT_EQ(TALMERO_GAME_STORAGE::m_LoadResult, c.update) << c.app;
        EXPECT_EQ(TALMERO_GAME_STORAGE::I().m_StoreLinkURL, "https://b");
    }
}

TEST_F(GameServerTest, NoticesAreReadInThePlayersLanguageAndAnEmptyPageIsAbsent) {
    // The rows are encoded by themselves before they go into the object that Inner encodes. With
    // language 10 the text comes from CONTENTS_EN and not from CONTENTS.
    nlohmann::json rows = {{{"SEQ", 3}, {"CONTENTS", "ko"}, {"CONTENTS_EN", "Forge festival"}},
                           {{"SEQ", 4}, {"CONTENTS", "ko2"}, {"CONTENTS_EN", "Maintenance"}}};
    server.Reply("/nt", 1, Inner({{"CONTENTS", B64(rows.dump())}}));
    std::vector<online::TALMERO_GAME_STORAGE::NoticeList> answers;
    TALMERO_GAME_STORAGE::I().GetNotice(1, 10, [&](const auto& list) { answers.push_back(list); });
    Settle([&] { return !answers.empty(); });
    ASSERT_TRUE(answers[0].has_value());
    ASSERT_EQ(answers[0]->size(), 2u);
    EXPECT_EQ((*answers[0])[1].seq, 4);
    EXPECT_EQ((*answers[0])[1].content, "Maintenance");
    // Has to run before the second request below, since OnlyBody expects exactly one on this
    // route.
    EXPECT_EQ(OnlyBody("/nt"), nlohmann::ordered_json::parse(
                                   R"({"name":"kelvand-key","store":"store-one","count":10,"page":1,"lang":10})"));

    server.Reply("/nt", 1, Inner({{"CONTENTS", B64("[]")}}));
    TALMERO_GAME_STORAGE::I().GetNotice(1, 10, nullptr);
    // Earlier receivers stay registered and hear every later answer.
    Settle([&] { return answers.size() == 2; });
    // An empty page arrives as an absent value, not as an empty list.
    EXPECT_FALSE(answers[1].has_value());
}

}  // namespace
