#pragma once
// A loopback game server for the client tests: the plug-in's answers point at a scripted HTTP server, whose
// server-info routes name a mail server on the same host, and the clients start fresh for each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/online_settings.h"
#include "online/server/talmero_game_coupon.h"
#include "online/server/talmero_game_mail.h"
#include "online/server/talmero_game_storage.h"
#include "platform/core/base64.h"
#include "platform/core/log.h"
#include "platform/net/local_server.h"
#include "platform/net/net.h"

namespace testing_online {

inline std::string B64(const std::string& text) {
    return engine::Base64Encode(text);
}

/// A protocol success whose "msg" is Base64 of the JSON object.
inline std::string Inner(const nlohmann::json& object) {
    return B64(object.dump());
}

class GameServerTest : public ::testing::Test {
protected:
    GameServerTest() {
        online::OnlineSettings settings;
        settings.plugin = {{"MS", B64(server.Url("/ms"))}, {"SR", "store-one"},
                           {"GK", "kelvand-key"},          {"WB", B64(server.Url("/wb"))},
                           {"VR", B64(server.Url("/vr"))}, {"VR2", B64(server.Url("/vr2"))},
                           {"NT", B64(server.Url("/nt"))}};
        online::OnlineSettings::Set(settings);
        ResetClients();
        server.Reply("/ms", 1, Inner({{"URL", B64(server.Url("/mail/"))}}));
        logHook_ = engine::Log::AddHook(
            [this](engine::LogType, std::string_view m, std::string_view) { log += std::string(m) + "\n"; });
    }
    ~GameServerTest() override {
        engine::Log::RemoveHook(logHook_);
        engine::Net::Reset();
        online::OnlineSettings::Set({});
        ResetClients();
    }
    static void ResetClients() {
        online::TALMERO_GAME_STORAGE::Reset();
        online::TALMERO_GAME_MAIL::Reset();
        online::TALMERO_GAME_COUPON::Reset();
    }
    /// Polls until the condition holds, then a little longer, so that a second report would be seen.
    void Settle(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        EXPECT_TRUE(testing_net::PollUntil(done, limit));
        for (int i = 0; i < 30 && engine::Net::RequestsInFlight() > 0; ++i)
            testing_net::PollUntil([] { return engine::Net::RequestsInFlight() == 0; }, std::chrono::seconds(1));
        EXPECT_EQ(engine::Net::RequestsInFlight(), 0);
    }
    /// The JSON body of the only request to `path`.
    nlohmann::json OnlyBody(const std::string& path) {
        auto sent = server.RequestsTo(path);
        EXPECT_EQ(sent.size(), 1u) << path;
        if (sent.empty()) return {};
        return nlohmann::ordered_json::parse(sent[0]["body"].get<std::string>());
    }

    testing_net::HttpTestServer server;
    std::string log;

private:
    int logHook_ = 0;
};

}  // namespace testing_online
