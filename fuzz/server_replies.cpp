// The game server's replies: whatever the server (or anything between) answers, every operation of the three
// clients reports exactly once, and nothing else happens. The replies come from the input, in the order the
// operation asks for them; no request leaves the process.
//
// Input: one byte choosing the operation, one byte whose bits turn replies into network errors (low four) or
// error statuses (high four), then the reply bodies separated by the byte 0x1f.

#include <functional>
#include <string>
#include <vector>

#include "fuzz_world.h"
#include "online/online_settings.h"
#include "online/server/server_call.h"
#include "online/server/talmero_game_coupon.h"
#include "online/server/talmero_game_mail.h"
#include "online/server/talmero_game_storage.h"
#include "platform/core/base64.h"
#include "platform/net/http_client.h"
#include "platform/net/net.h"

namespace {

constexpr char kSeparator = '\x1f';
constexpr int kPollLimit = 16;
constexpr long kErrorStatus = 500;

struct Replies {
    std::vector<std::string> bodies;
    uint8_t errors = 0;
    size_t next = 0;
};

Replies Split(const uint8_t* data, size_t size) {
    Replies r;
    r.errors = data[0];
    std::string_view text = fuzz::Text(data + 1, size - 1);
    for (size_t start = 0;;) {
        size_t at = text.find(kSeparator, start);
        r.bodies.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return r;
}

void Configure() {
    static bool done = false;
    if (done) return;
    done = true;
    auto b64 = [](const char* address) { return engine::Base64Encode(address); };
    online::OnlineSettings settings;
    settings.plugin = {{"MS", b64("http://server.invalid/ms")},
                       {"SR", "store"},
                       {"GK", "key"},
                       {"WB", b64("http://server.invalid/wb")},
                       {"VR", b64("http://server.invalid/vr")},
                       {"VR2", b64("http://server.invalid/vr2")},
                       {"NT", b64("http://server.invalid/nt")}};
    online::OnlineSettings::Set(settings);
}

void ResetClients() {
    engine::Net::Reset();
    online::TALMERO_GAME_STORAGE::Reset();
    online::TALMERO_GAME_MAIL::Reset();
    online::TALMERO_GAME_COUPON::Reset();
    online::TALMERO_GAME_STORAGE::m_Next = false;
}

using Operation = std::function<void(int& reports)>;

const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        [](int& n) {
            online::TALMERO_GAME_MAIL::I().LoginMailServer("player", [&n](bool, const std::string&) { ++n; });
        },
        [](int& n) {
            online::TALMERO_GAME_MAIL::I().m_UserMailKey = 7;
            online::TALMERO_GAME_MAIL::I().GetMailList(
                1, 10, [&n](const online::TALMERO_GAME_MAIL::MailList&) { ++n; }, [&n](const std::string&) { ++n; });
        },
        [](int& n) { online::TALMERO_GAME_MAIL::I().ReceivedCheck(3, [&n](bool, const std::string&) { ++n; }); },
        [](int& n) {
            online::TALMERO_GAME_MAIL::I().m_UserMailKey = 7;
            online::TALMERO_GAME_COUPON::I().UseCoupon(
                "CODE", [&n](const std::string&) { ++n; }, [&n](const std::string&) { ++n; });
        },
        // The version checks report through the client's flags only; the notices through their receivers, or the
        // flags when they fail.
        [](int&) { online::TALMERO_GAME_STORAGE::I().VersionCheck(); },
        [](int&) { online::TALMERO_GAME_STORAGE::I().VersionCheck2(); },
        [](int& n) {
            online::TALMERO_GAME_STORAGE::I().GetNotice(1, 5,
                                                        [&n](const online::TALMERO_GAME_STORAGE::NoticeList&) { ++n; });
        },
    };
    return operations;
}

constexpr size_t kFirstFlaggedOperation = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    Configure();
    ResetClients();
    Replies replies = Split(data + 1, size - 1);
    engine::Http::SetStandIn([&replies](const engine::HttpRequest&) {
        engine::HttpResult r;
        const size_t i = replies.next++;
        const bool cut = i < 4 && ((replies.errors >> i) & 1) != 0;
        const bool refused = i < 4 && ((replies.errors >> (i + 4)) & 1) != 0;
        if (i >= replies.bodies.size() || cut) {
            r.networkError = true;
            r.error = "no reply";
            return r;
        }
        r.status = refused ? kErrorStatus : 200;
        if (r.status >= 400) r.error = "HTTP status 500";
        r.body = replies.bodies[i];
        return r;
    });

    int reports = 0;
    const size_t operation = data[0] % Operations().size();
    Operations()[operation](reports);
    for (int i = 0; i < kPollLimit && engine::Net::RequestsInFlight() > 0; ++i)
        engine::Net::Poll();
    if (engine::Net::RequestsInFlight() > 0) fuzz::Broken("an operation never ended");
    if (operation >= kFirstFlaggedOperation) reports += online::TALMERO_GAME_STORAGE::m_Next ? 1 : 0;
    if (reports != 1) fuzz::Broken("an operation reported " + std::to_string(reports) + " times");

    // The FTP account of a storage server-info reply is read on its own: with it the game would go on to the network.
    for (const std::string& body : replies.bodies)
        online::server::Guarded([](const std::string&) {}, [&] { (void)online::server::FtpAccount(body); });
    engine::Http::SetStandIn({});
    return 0;
}
