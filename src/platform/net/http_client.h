#pragma once
// HTTP POST requests on the network layer. A request reports exactly once, on the main thread, whatever happens:
// refused address, no connection, time-out, an error status or a reply.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    /// Only http and https addresses are sent; the reply of another kind of address is a network error.
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// The whole exchange, connecting included, must end within this time.
    double timeoutSeconds = 5.0;
};

struct HttpResult {
    /// No reply at all: refused address, no connection, time-out, a reply cut off.
    bool networkError = false;
    /// The HTTP status of the reply (0 without one).
    long status = 0;
    std::string body;
    /// What went wrong, for the log; empty on success.
    std::string error;

    bool HttpError() const { return !networkError && status >= 400; }
    bool Ok() const { return !networkError && !HttpError(); }
};

class Http {
public:
    /// Starts the request and returns at once; `done` runs from a later frame's poll. Certificates are checked and
    /// redirects are not followed.
    static void Post(HttpRequest request, std::function<void(const HttpResult&)> done);

    /// Answers requests in this process instead of over the network (for fuzzing the readers of replies): while
    /// set, Post sends nothing and `done` runs with the stand-in's answer at the next poll, as a reply would. An empty
    /// function goes back to the network.
    using StandIn = std::function<HttpResult(const HttpRequest&)>;
    static void SetStandIn(StandIn answer);
};

}  // namespace engine
