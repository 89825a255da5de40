/*
 * Runs the mail-server operations, each as two posts: PostToMailServer first asks which server to
 * use, then sends the operation's body there. LoginMailServer comes first, because it stores the
 * key that GetMailList sends and that the coupon client reads. Results reach the caller through
 * event members on the single object. Reply handlers first read the answer into an optional under
 * Guarded and invoke callbacks only afterwards, so a malformed reply and a throwing callback stay
 * separate cases.
 */
#include "online/server/talmero_game_mail.h"

#include <memory>

#include "online/server/server_call.h"
#include "online/server/talmero_game_storage.h"
#include "online/server/talmero_server_constants.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace online {

using server::Guarded;
using server::ServerError;

namespace {

std::unique_ptr<TALMERO_GAME_MAIL>& Instance() {
    static std::unique_ptr<TALMERO_GAME_MAIL> instance;
    return instance;
}

// Replaces all listeners by one. An empty handler still clears the event, so a caller that passes
// none also silences the previous caller's.
template <class Handler>
void SetOnly(auto& event, Handler handler) {
    event.Clear();
    if (handler) event.Add(std::move(handler));
}

}  // namespace

TALMERO_GAME_MAIL& TALMERO_GAME_MAIL::I() {
    if (!Instance()) Instance().reset(new TALMERO_GAME_MAIL());
    return *Instance();
}

void TALMERO_GAME_MAIL::Reset() {
    Instance().reset();
}

// Passes this object's own ms, sr and k, which are separate from the fields of the same names in
// the coupon client.
void TALMERO_GAME_MAIL::GetMailServerInfo(std::function<void(const std::string&)> ok,
                                          std::function<void(const std::string&)> fail) {
    server::PostMailServerInfo(ms, sr, k, std::move(ok), std::move(fail));
}

// The same fail serves both posts, so a caller hears of a failure in one place whichever post it
// came from.
void TALMERO_GAME_MAIL::PostToMailServer(const std::string& operation, std::function<std::string()> body,
                                         std::function<void(const std::string&)> ok,
                                         std::function<void(const std::string&)> fail) {
    // fail is copied into the capture, not moved, because it is also the last argument of this
    // same call; moving it could leave that argument empty.
    GetMailServerInfo(
        [this, operation, body = std::move(body), ok = std::move(ok), fail](const std::string& reply) {
            serverInfo = reply;
            server::PostBuilt(
                [&] {
                    std::string url = server::MailServerAddress(reply, "Wrong MailServer Information") + operation;
                    // body() runs only once the server is known, so it reads member values such as
                    // m_UserMailKey as they are then, not as they were when the operation was
                    // called.
                    return server::Request{std::move(url), body()};
                },
                ok, fail);
        },
        fail);
}

void TALMERO_GAME_MAIL::LoginMailServer(const std::string& userid,
                                        std::function<void(bool, const std::string&)> callback) {
    engine::Log::Info("LoginMailServer");
    // Added without clearing, unlike the list and check callbacks, which go through SetOnly.
    if (callback) loginCallback.Add(std::move(callback));
    auto fail = [this](const std::string& error) {
        engine::Log::Info("GetMailServerInfo Error: " + error);
        loginCallback.Invoke(false, error);
    };
    PostToMailServer(
        "login_user",
        [this, userid] {
            // Needed here because, of the three mail requests, only the log-in carries sr and k in
            // its body.
            server::FetchMissing({{sr, "SR"}, {k, "GK"}});
            // By position: userid, store, appname, language. Store comes before appname here, the
            // reverse of RequestUseCoupon.
            RequestLoginMailServer request{userid, sr, k,
                                           std::to_string(TalmeroServerConstants::SystemLanguageNumber())};
            request.Encode();
            return request.ToJson();
        },
        [this, fail](const std::string& reply) {
            std::optional<int32_t> key;
            Guarded(fail, [&] {
                server::Reply r = server::ReadReply(reply);
                // A refusal is thrown so that it takes the same route as a malformed reply:
                // m_UserMailKey keeps its old value.
                if (!r.success) throw ServerError("Failed UserLoginMailServer ....");
                std::string id = server::FieldText(TALMERO_GAME_STORAGE::I().DecodeBase64(r.msg), "_id");
                size_t used = 0;
                long long value = std::stoll(id, &used);
                // stoll stops at the first character that is not part of the number, so "12a"
                // yields 12 with used at 2 against a size of 3 and is refused. "2147483648" parses
                // but is one above INT32_MAX and is refused too, instead of being cut by the cast.
                if (used != id.size() || value < INT32_MIN || value > INT32_MAX)
                    throw ServerError("mail key is not an integer");
                key = static_cast<int32_t>(value);
            });
            if (!key) return;
            // Stored before the callback runs, so a listener may call GetMailList at once.
            m_UserMailKey = *key;
            loginCallback.Invoke(true, "");
        },
        fail);
}

void TALMERO_GAME_MAIL::GetMailList(int32_t page, int32_t count, std::function<void(const MailList&)> okCallback,
                                    std::function<void(const std::string&)> failCallback) {
    engine::Log::Info("GetMailList");
    SetOnly(mailListOkCallback, std::move(okCallback));
    SetOnly(mailListFailCallback, std::move(failCallback));
    if (m_UserMailKey == 0) {
        mailListFailCallback.Invoke("user mail key is null !!!");
        return;
    }
    auto fail = [this](const std::string& error) {
        engine::Log::Info("GetMailServerInfo Error: " + error);
        mailListFailCallback.Invoke(error);
    };
    PostToMailServer(
        "get_mail_list",
        [this, page, count] {
            RequestGetMailList request{std::to_string(m_UserMailKey), page, count};
            request.Encode();
            return request.ToJson();
        },
        [this, fail](const std::string& reply) {
            // Two levels of optional: an empty outer one means there is no list to report, while a
            // set outer one holds the MailList that the callback receives.
            std::optional<MailList> mails;
            bool refused = false;
            Guarded(fail, [&] {
                server::Reply r = server::ReadReply(reply);
                if (!r.success) {
                    refused = true;
                    return;
                }
                // The list is parsed straight from msg, with no Base64 layer, unlike the log-in
                // reply.
                auto doc = engine::ParseJson(r.msg);
                if (!doc || !doc->is_array()) throw ServerError("mail list is not a JSON array");
                if (doc->empty()) {
                    // Zero mails are a success: the callback gets a MailList with no value, not a
                    // vector of size zero, so it must test before dereferencing.
                    mails = MailList();
                    return;
                }
                std::vector<Mail> list;
                for (const auto& m : *doc) {
                    Mail mail;
                    // at() throws when the key is absent, so one entry without an "_id" or
                    // "user_sequence" discards the whole list. The text fields below fall back to
                    // an empty string when absent.
                    mail.mailSequence = m.at("_id").get<int32_t>();
                    mail.userSequence = m.at("user_sequence").get<int32_t>();
                    mail.contents = m.value("content", std::string());
                    mail.itemcode = m.value("item_code", std::string());
                    mail.start = m.value("start_time", std::string());
                    mail.end = m.value("end_time", std::string());
                    list.push_back(std::move(mail));
                }
                mails = MailList(std::move(list));
            });
            if (refused) mailListFailCallback.Invoke("Failed GetMailList ....");
            if (mails) mailListOkCallback.Invoke(*mails);
        },
        fail);
}

// Does not look at m_UserMailKey: the request names the mail alone.
void TALMERO_GAME_MAIL::ReceivedCheck(int32_t mailSequence, std::function<void(bool, const std::string&)> callback) {
    engine::Log::Info("ReceivedCheck");
    SetOnly(mailCheckCallback, std::move(callback));
    auto fail = [this](const std::string& error) {
        engine::Log::Info("GetMailServerInfo Error: " + error);
        mailCheckCallback.Invoke(false, error);
    };
    PostToMailServer(
        "check_mail",
        [mailSequence] {
            // The number goes out as Base64 of its decimal digits, so 12 is sent as "MTI=".
            RequestCheckMail request{std::to_string(mailSequence)};
            request.Encode();
            return request.ToJson();
        },
        [this, fail](const std::string& reply) {
            std::optional<server::Reply> r;
            Guarded(fail, [&] { r = server::ReadReply(reply); });
            // Empty means the reply could not be read; that case belongs to fail, and going on
            // would dereference nothing.
            if (!r) return;
            if (r->success)
                mailCheckCallback.Invoke(true, r->msg);
            else
                mailCheckCallback.Invoke(false, "Failed CheckMail ....");
        },
        fail);
}

}  // namespace online
