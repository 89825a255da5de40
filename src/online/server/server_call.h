#pragma once
// What the three game-server clients share: sending one request of the protocol and reading the layers of its
// reply. Reading functions throw ServerError with the reason; a client's chain turns that into its failure path.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "online/server/server_records.h"

namespace online::server {

class ServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Fail = std::function<void(const std::string& error)>;

/// Posts the JSON body with the protocol's headers. Exactly one of `ok` (the reply body) and `fail` runs, from a
/// later frame.
void Post(const std::string& url, const std::string& body, std::function<void(const std::string&)> ok, Fail fail);

/// Runs `step`, handing the text of anything it throws to `fail`.
void Guarded(const Fail& fail, const std::function<void()>& step);

/// A request ready to post: the address and the JSON body.
struct Request {
    std::string url;
    std::string body;
};

/// Builds a request and posts it. When building throws (the plug-in cannot answer, an address is no Base64),
/// `fail` has the reason at once and nothing is sent.
void PostBuilt(const std::function<Request()>& build, std::function<void(const std::string&)> ok, Fail fail);

/// The mail server's server-info request, the same for the mail and the coupon clients: fetches whichever of the
/// client's `ms`, `sr` and `k` is not known yet, then posts the request to the endpoint of `ms`.
void PostMailServerInfo(std::string& ms, std::string& sr, std::string& k, std::function<void(const std::string&)> ok,
                        Fail fail);

/// A reply's frame: whether "result" is non-zero, and "msg" as text (a JSON string's own text, else its JSON form).
struct Reply {
    bool success = false;
    std::string msg;
};
Reply ReadReply(const std::string& body);

/// The UTF-8 text of a Base64 layer.
std::string DecodeBase64Text(const std::string& text);

/// The value of `key` in the JSON object `objectText`, as text (a number in decimal).
std::string FieldText(const std::string& objectText, const std::string& key);

/// The endpoint address that a plug-in value names (the value is Base64 of the address).
std::string EndpointAddress(const std::string& pluginValue);

/// The mail server's address from a mail or coupon server-info reply.
std::string MailServerAddress(const std::string& serverInfoReply, const char* wrongAddressText);

/// The FTP account from a storage server-info reply (decoded).
ServerInfo FtpAccount(const std::string& serverInfoReply);

/// Asks the plug-in for `call` and stores the answer in `value`; throws when the plug-in cannot answer.
void FetchPluginValue(std::string& value, const char* call);

/// A value the plug-in gives, and the plug-in's name for it.
struct PluginValue {
    std::string& value;
    const char* call;
};
/// Asks the plug-in, in order, for each of these values not known yet; throws when it cannot answer.
void FetchMissing(std::initializer_list<PluginValue> values);
/// Asks the plug-in, in order, for all of these values again as soon as one of them is not known (the version
/// checks renew their whole set together).
void FetchAllIfAnyMissing(std::initializer_list<PluginValue> values);

}  // namespace online::server
