#pragma once
// The mail-server client: logs the signed-in player in to the game server's mail server and keeps the numeric key
// the server gives, which redeeming coupons needs; it can also fetch a page of mails and check one. One object for
// the whole run, reached through I().

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/server/server_records.h"
#include "platform/core/event.h"

namespace online {

class TALMERO_GAME_MAIL {
public:
    using MailList = std::optional<std::vector<Mail>>;

    static TALMERO_GAME_MAIL& I();
    static void Reset();

    std::string ms, sr, k;
    std::string serverInfo;
    /// The player's key on the mail server from the last successful log-in; 0 before one.
    int32_t m_UserMailKey = 0;

    engine::Event<bool, const std::string&> loginCallback;
    engine::Event<const MailList&> mailListOkCallback;
    engine::Event<const std::string&> mailListFailCallback;
    engine::Event<bool, const std::string&> mailCheckCallback;

    void LoginMailServer(const std::string& userid, std::function<void(bool, const std::string&)> callback);
    void GetMailList(int32_t page, int32_t count, std::function<void(const MailList&)> okCallback,
                     std::function<void(const std::string&)> failCallback);
    void ReceivedCheck(int32_t mailSequence, std::function<void(bool, const std::string&)> callback);

    /// The server-info request of the mail server: reply text to `ok`, or the failure to `fail`.
    void GetMailServerInfo(std::function<void(const std::string&)> ok, std::function<void(const std::string&)> fail);

private:
    TALMERO_GAME_MAIL() = default;
    /// Posts `body` to the mail server's `operation` once the server-info reply has named the server.
    void PostToMailServer(const std::string& operation, std::function<std::string()> body,
                          std::function<void(const std::string&)> ok, std::function<void(const std::string&)> fail);
};

}  // namespace online
