/*
 * Drives the mail and coupon clients against the scripted loopback server, checking the bodies
 * they send and the callbacks they make. A request first asks /ms for the mail server's address
 * and then goes to a route below /mail/. A log-in has to come before the list and coupon calls,
 * because it stores the key in m_UserMailKey that they send along. Receivers run while the network
 * is polled, which Settle does, except where a call fails before sending anything. The last test
 * takes the settings away and runs the storage client's operations as well, to see each one end
 * once.
 */
#include "game_server_fixture.h"

namespace {

using online::TALMERO_GAME_COUPON;
using online::TALMERO_GAME_MAIL;
using testing_online::B64;
using testing_online::GameServerTest;
using testing_online::Inner;

class MailServer : public GameServerTest {
protected:
    // Collects what a log-in receiver is told; calls counts the reports, so a doubled report shows
    // up as a number rather than being overwritten.
    struct Result {
        int calls = 0;
        bool ok = false;
        std::string text;
    };
    // The id defaults to the text "42", while another test passes the number 42; both must end as
    // the integer key 42.
    void Login(Result& result, const nlohmann::json& id = "42") {
        server.Reply("/mail/login_user", 1, Inner({{"_id", id}}));
        int before = result.calls;
        // The client keeps this receiver after Login returns and calls it again for later log-ins,
        // so the Result it refers to must outlive every further log-in of the test.
        TALMERO_GAME_MAIL::I().LoginMailServer("player-7", [&result](bool ok, const std::string& text) {
            ++result.calls;
            result.ok = ok;
            result.text = text;
        });
        // Waits for a rise over the earlier count, since a Result used before already has calls
        // above zero.
        Settle([&] { return result.calls > before; });
    }
};

TEST_F(MailServer, LogInSendsTheEncodedPlayerAndKeepsTheKey) {
    Result r;
    Login(r);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(TALMERO_GAME_MAIL::I().m_UserMailKey, 42);
    EXPECT_EQ(OnlyBody("/ms"), nlohmann::ordered_json::parse(R"({"name":"kelvand-key","store":"store-one"})"));
    // Compared as text, so the order of the keys counts too. The user id and the language travel
    // as Base64, the store and app name as they are.
    EXPECT_EQ(server.RequestsTo("/mail/login_user")[0]["body"],
              R"({"userid":")" + B64("player-7") + R"(","store":"store-one","appname":"kelvand-key","language":")" +
                  B64("10") + "\"}");
}

TEST_F(MailServer, ARefusedLogInKeepsTheOldKeyAndEveryReceiverHearsEachResult) {
    Result r;
    Login(r, 42);
    server.Reply("/mail/login_user", 0, "no such user");
    TALMERO_GAME_MAIL::I().LoginMailServer("player-7", [&](bool ok, const std::string&) {
        ++r.calls;
        r.ok = ok;
    });
    // One report from the first log-in plus two from the refused one, as both receivers write to
    // the same Result: 1 + 2 = 3.
    Settle([&] { return r.calls == 3; });
    // The first receiver hears the second result too.
    EXPECT_EQ(r.calls, 3);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(TALMERO_GAME_MAIL::I().m_UserMailKey, 42);
}

TEST_F(MailServer, TheMailListIsReadInOrderAndAnEmptyListIsAbsent) {
    std::string failure;
    TALMERO_GAME_MAIL::I().GetMailList(1, 5, nullptr, [&](const std::string& e) { failure = e; });
    // The failure arrives inside the call itself, so there is no Settle, and not even the
    // server-info route has been asked.
    EXPECT_EQ(failure, "user mail key is null !!!");
    EXPECT_TRUE(server.RequestsTo("/ms").empty());

    Result r;
    Login(r);
    nlohmann::json mails = {{{"_id", 7},
                             {"user_sequence", 42},
                             {"content", "Gift"},
                             {"item_code", "G_100"},
                             {"start_time", "a"},
                             {"end_time", "b"}},
                            {{"_id", 8},
                             {"user_sequence", 42},
                             {"content", "More"},
                             {"item_code", "R_5"},
                             {"start_time", "c"},
                             {"end_time", "d"}}};
    // Here msg is the JSON array itself and not Base64 of an object, so the body is built by hand
    // instead of with Inner.
    server.Route("/mail/get_mail_list",
                 {{"status", 200}, {"body", nlohmann::json{{"result", 1}, {"msg", mails}}.dump()}});
    std::vector<TALMERO_GAME_MAIL::MailList> lists;
    TALMERO_GAME_MAIL::I().GetMailList(
        1, 5, [&](const auto& l) { lists.push_back(l); }, nullptr);
    Settle([&] { return lists.size() == 1; });
    // A list arrives as a value that may be absent, so it is tested before it is dereferenced.
    ASSERT_TRUE(lists[0]);
    ASSERT_EQ(lists[0]->size(), 2u);
    EXPECT_EQ((*lists[0])[1].mailSequence, 8);
    EXPECT_EQ((*lists[0])[1].itemcode, "R_5");
    // The key is sent as Base64 of its decimal text, while page and count stay plain numbers.
    EXPECT_EQ(server.RequestsTo("/mail/get_mail_list")[0]["body"],
              R"({"user_sequence":")" + B64("42") + R"(","page":1,"count":5})");

    server.Route("/mail/get_mail_list", {{"status", 200}, {"body", R"({"result":1,"msg":[]})"}});
    TALMERO_GAME_MAIL::I().GetMailList(
        1, 5, [&](const auto& l) { lists.push_back(l); }, nullptr);
    // Two calls must give exactly two entries. A list receiver is therefore not heard again for a
    // later call, unlike a log-in receiver.
    Settle([&] { return lists.size() == 2; });
    EXPECT_FALSE(lists[1]);
}

class Coupon : public MailServer {
protected:
    struct Answer {
        int ok = 0, fail = 0;
        std::string text;
    };
    // Sends one code and waits for either answer. Settle goes on polling until no request is in
    // flight, so a second answer would raise the sum above 1 and fail the check.
    void Use(const std::string& code, Answer& a) {
        TALMERO_GAME_COUPON::I().UseCoupon(
            code,
            [&a](const std::string& items) {
                ++a.ok;
                a.text = items;
            },
            [&a](const std::string& error) {
                ++a.fail;
                a.text = error;
            });
        Settle([&a] { return a.ok + a.fail > 0; });
        EXPECT_EQ(a.ok + a.fail, 1);
    }
};

TEST_F(Coupon, WithoutAMailKeyACodeFailsAtOnceAndNothingIsSent) {
    Answer a;
    TALMERO_GAME_COUPON::I().UseCoupon("FORGE", nullptr, [&](const std::string& e) {
        ++a.fail;
        a.text = e;
    });
    // No log-in came before, and the fixture resets the clients, so there is no key and the call
    // fails before it returns.
    EXPECT_EQ(a.fail, 1);
    EXPECT_EQ(a.text, "user mail key is null !!!");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Coupon, ARedeemedCodeHandsBackItsItemsAndARefusalTheServersWords) {
    Result r;
    Login(r);
    server.Reply("/mail/use_coupon", 1, Inner({{"items", "G_1000,R_10"}}));
    Answer a;
    Use("ÉPÉE-2026", a);
    EXPECT_EQ(a.ok, 1);
    EXPECT_EQ(a.text, "G_1000,R_10");
    // A code with letters outside ASCII is sent as Base64 of its UTF-8 bytes.
    EXPECT_EQ(server.RequestsTo("/mail/use_coupon")[0]["body"],
              R"({"user_sequence":")" + B64("42") + R"(","appname":"kelvand-key","store":"store-one","coupon_code":")" +
                  B64("ÉPÉE-2026") + "\"}");
    // The code the player typed must not appear in the log.
    EXPECT_EQ(log.find("ÉPÉE"), std::string::npos);

    // A refusal carries its msg as plain text, which reaches the failure action unchanged.
    server.Reply("/mail/use_coupon", 0, "already used");
    Answer refused;
    Use("FORGE", refused);
    EXPECT_EQ(refused.fail, 1);
    EXPECT_EQ(refused.text, "already used");
}

TEST_F(Coupon, EveryTransportOrReplyFaultReachesTheFailureActionOnce) {
    Result r;
    Login(r);
    // The path says which step breaks: five cases spoil the coupon request, the last two the
    // server-info request before it. The silent case has to give up within Settle's ten seconds.
    const std::pair<std::string, nlohmann::json> faults[] = {
        {"/mail/use_coupon", {{"status", 502}}},
        {"/mail/use_coupon", {{"mode", "close"}}},
        {"/mail/use_coupon", {{"status", 200}, {"body", R"({"result":1,"msg":"eyJpdGVtcyI6)"}, {"mode", "cut"}}},
        {"/mail/use_coupon", {{"mode", "silent"}}},  // given up at the request's time-out
        {"/mail/use_coupon", {{"status", 200}, {"body", R"({"result":1,"msg":"bm90IGpzb24="})"}}},
        {"/ms", {{"status", 200}, {"body", R"({"result":0,"msg":"maintenance"})"}}},
        {"/ms", {{"status", 200}, {"body", nlohmann::json{{"result", 1}, {"msg", Inner({{"URL", ""}})}}.dump()}}},
    };
    for (const auto& [path, route] : faults) {
        SCOPED_TRACE(path + " " + route.dump());
        // The good server-info answer is put back before each fault is set. In the other order it
        // would overwrite the two /ms faults, and without it the first /ms fault would last into
        // the next case.
        server.Reply("/ms", 1, Inner({{"URL", B64(server.Url("/mail/"))}}));
        server.Route(path, route);
        Answer a;
        Use("FORGE", a);
        EXPECT_EQ(a.fail, 1);
    }
    EXPECT_NE(log.find("Wrong MailServer Infomation"), std::string::npos);
}

TEST_F(GameServerTest, WithoutAServerNoOperationSendsAnythingAndEachEndsInItsFailurePathOnce) {
    online::OnlineSettings::Set({});
    // With a key in place, the list, check and coupon calls get past the key test and fail for
    // want of a server.
    TALMERO_GAME_MAIL::I().m_UserMailKey = 42;  // as after a log-in of an earlier run
    using Storage = online::TALMERO_GAME_STORAGE;
    int failures = 0;
    // Takes any arguments, so one lambda fits receivers with different signatures.
    auto failed = [&](auto&&...) { ++failures; };
    auto flagged = [&] {
        if (Storage::m_Next && !Storage::m_LoadResult) ++failures;
    };
    struct Operation {
        const char* name;
        std::function<void()> run;
        /// The storage's operations report a failure through its flags, the others to their receivers.
        bool reportsByFlags;
    };
    const Operation operations[] = {
        {"log-in", [&] { TALMERO_GAME_MAIL::I().LoginMailServer("player-7", failed); }, false},
        {"mail list", [&] { TALMERO_GAME_MAIL::I().GetMailList(1, 5, nullptr, failed); }, false},
        {"mail check", [&] { TALMERO_GAME_MAIL::I().ReceivedCheck(7, failed); }, false},
        {"coupon", [&] { TALMERO_GAME_COUPON::I().UseCoupon("FORGE", nullptr, failed); }, false},
        {"version list", [&] { Storage::I().VersionCheck2(); }, true},
        {"notices", [&] { Storage::I().GetNotice(1, 10, failed); }, true},
        {"save exists", [&] { Storage::I().ExistSaveDataOnServer("p42.json"); }, true},
        {"upload", [&] { Storage::I().UploadSaveData("p42.json", failed); }, true},
        {"download", [&] { Storage::I().DownloadSaveData("p42.json", failed); }, true},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        failures = 0;
        // The flags start as the opposite of a failure, so values left by the previous operation
        // cannot count as one.
        Storage::m_Next = false;
        Storage::m_LoadResult = true;
        op.run();
        for (int frame = 0; frame < 5; ++frame)
            engine::Net::Poll();
        // Notices, upload and download are also given the receiver. As the flags already add one,
        // a total of 1 shows that their receivers were not called.
        if (op.reportsByFlags) flagged();
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(engine::Net::RequestsInFlight(), 0);
    }
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
