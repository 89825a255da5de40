/*
 * Carries a game-server request from plug-in values to a decoded reply. The Fetch functions fill a
 * client's strings from the plug-in, PostBuilt turns them into a request, and Post sends it and
 * picks the success or failure callback. The reading functions then peel the reply: a JSON frame,
 * Base64 in its "msg", a JSON object inside that, and Base64 again in its fields. They report
 * trouble by throwing, which Guarded turns into a call of `fail`.
 */
#include "online/server/server_call.h"

#include <algorithm>
#include <optional>

#include "online/server/plugin_bridge.h"
#include "platform/core/base64.h"
#include "online/server/talmero_server_constants.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"

namespace online::server {

namespace {

/// The parser's reason without the text it had read: a reply may carry the FTP account, and the reason goes to
/// the log.
std::string WithoutReadText(std::string reason) {
    // The parser quotes the input after this marker, so the message is cut from there on.
    if (auto at = reason.find("; last read"); at != std::string::npos) reason.erase(at);
    return reason;
}

engine::Json ParseObject(const std::string& text) {
    std::string error;
    auto doc = engine::ParseJson(text, &error);
    if (!doc) throw ServerError("reply is not JSON: " + WithoutReadText(error));
    if (!doc->is_object()) throw ServerError("reply is not a JSON object");
    return std::move(*doc);
}

// Text comes back without quotes, null as an empty string, and anything else in JSON form: 42
// gives "42".
std::string AsText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

}  // namespace

void Post(const std::string& url, const std::string& body, std::function<void(const std::string&)> ok, Fail fail) {
    engine::HttpRequest request;
    request.url = url;
    request.body = body;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.timeoutSeconds = TalmeroServerConstants::kRequestTimeoutSeconds;
    engine::Http::Post(std::move(request), [ok = std::move(ok), fail = std::move(fail)](const engine::HttpResult& r) {
        if (r.networkError) {
            engine::Log::Info("Network Error");
            fail(r.error);
        } else if (r.HttpError()) {
            engine::Log::Info("Http Error");
            fail(r.error);
        } else {
            // Nothing here catches what `ok` throws, so a callback that uses the reading functions
            // needs Guarded around them.
            ok(r.body);
        }
    });
}

void Guarded(const Fail& fail, const std::function<void()>& step) {
    std::string error;
    try {
        step();
        return;
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Called after the handler has ended, when the exception may be gone, hence the copied text.
    // Only types derived from std::exception are caught.
    fail(error);
}

void PostBuilt(const std::function<Request()>& build, std::function<void(const std::string&)> ok, Fail fail) {
    std::optional<Request> request;
    Guarded(fail, [&] { request = build(); });
    // Still empty if building threw; `fail` has then already run, and skipping Post keeps it from
    // running twice.
    if (request) Post(request->url, request->body, std::move(ok), std::move(fail));
}

void PostMailServerInfo(std::string& ms, std::string& sr, std::string& k, std::function<void(const std::string&)> ok,
                        Fail fail) {
    PostBuilt(
        [&] {
            // Has to come first, since the next line decodes `ms`. The answers stay in the
            // client's strings, so a later call asks only for those still empty.
            FetchMissing({{ms, "MS"}, {sr, "SR"}, {k, "GK"}});
            return Request{EndpointAddress(ms), RequestData(k, sr).ToJson()};
        },
        std::move(ok), std::move(fail));
}

// Accepts "result" as an integer or as a string holding one: 1 and "1" succeed, 0 and "0" do not,
// and a negative code counts as success. A missing "msg" leaves the text empty.
Reply ReadReply(const std::string& body) {
    engine::Json doc = ParseObject(body);
    auto result = doc.find("result");
    if (result == doc.end()) throw ServerError("reply has no result");
    long long code = 0;
    if (result->is_number_integer()) {
        code = result->get<long long>();
    } else if (result->is_string()) {
        const std::string& text = result->get_ref<const std::string&>();
        size_t used = 0;
        try {
            code = std::stoll(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // `used` is how many characters were read: "1x" stops at 1 of 2 and is refused, as is text
        // that is no number or is out of range.
        if (used == 0 || used != text.size()) throw ServerError("reply result is not a number");
    } else {
        throw ServerError("reply result is not a number");
    }
    Reply reply;
    reply.success = code != 0;
    if (auto msg = doc.find("msg"); msg != doc.end()) reply.msg = AsText(*msg);
    return reply;
}

std::string DecodeBase64Text(const std::string& text) {
    auto bytes = engine::Base64Decode(text);
    if (!bytes) throw ServerError("not Base64 text");
    return *bytes;
}

// A missing key throws, but a key whose value is null gives an empty string.
std::string FieldText(const std::string& objectText, const std::string& key) {
    engine::Json doc = ParseObject(objectText);
    auto it = doc.find(key);
    if (it == doc.end()) throw ServerError("reply has no " + key);
    return AsText(*it);
}

std::string EndpointAddress(const std::string& pluginValue) {
    return DecodeBase64Text(pluginValue);
}

std::string MailServerAddress(const std::string& serverInfoReply, const char* wrongAddressText) {
    Reply reply = ReadReply(serverInfoReply);
    if (!reply.success) throw ServerError("Failed GetMailServer Information ....");
    // Unwraps from the inside out: "msg" is Base64 of a JSON object, whose "URL" is itself Base64
    // of the address.
    std::string address = DecodeBase64Text(FieldText(DecodeBase64Text(reply.msg), "URL"));
    if (address.empty()) throw ServerError(wrongAddressText);
    return address;
}

ServerInfo FtpAccount(const std::string& serverInfoReply) {
    Reply reply = ReadReply(serverInfoReply);
    if (!reply.success) throw ServerError("Failed GetServer Information ....");
    std::string inner = DecodeBase64Text(reply.msg);
    ServerInfo info;
    info.ftpPath = FieldText(inner, "FTP_URL");
    info.ftpID = FieldText(inner, "FTP_ID");
    info.ftpPWD = FieldText(inner, "FTP_PWD");
    // The three fields are still encoded when read, so the record is decoded before it is handed
    // out.
    if (!info.Decode()) throw ServerError("FTP account is not Base64 text");
    return info;
}

void FetchPluginValue(std::string& value, const char* call) {
    auto answer = PluginBridge::Call(TalmeroServerConstants::qvd_plugin_service(), call);
    if (!answer) throw ServerError(std::string("the server plug-in cannot answer ") + call);
    // Assigned only after the check, so a failed call leaves the old value in place.
    value = *answer;
}

// Each entry refers to the client's own string, so the answers land there. If a later call throws,
// the values fetched before it are kept.
void FetchMissing(std::initializer_list<PluginValue> values) {
    for (const PluginValue& v : values)
        if (v.value.empty()) FetchPluginValue(v.value, v.call);
}

void FetchAllIfAnyMissing(std::initializer_list<PluginValue> values) {
    // With three values and one empty, all three are asked for again; with none empty, the plug-in
    // is not called.
    if (std::none_of(values.begin(), values.end(), [](const PluginValue& v) { return v.value.empty(); })) return;
    for (const PluginValue& v : values)
        FetchPluginValue(v.value, v.call);
}

}  // namespace online::server
