#include "platform/net/http_client.h"

#include <memory>

#include "platform/net/transfer.h"

namespace engine {

namespace {

size_t Append(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // Returning the full count tells curl that everything was taken; any other number would end
    // the transfer.
    return size * count;
}

class HttpPost : public net_detail::Transfer {
public:
    HttpPost(HttpRequest request, std::function<void(const HttpResult&)> done)
        : request_(std::move(request)), done_(std::move(done)) {
        CURL* h = Handle();
        curl_easy_setopt(h, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // Curl keeps this pointer without copying the data, so request_ must hold the body
        // unchanged until the end. The size set next lets the body contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000.0));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &result_.body);
        // No "Expect: 100-continue" wait: the body goes with the headers.
        headers_ = curl_slist_append(headers_, "Expect:");
        for (auto& [name, value] : request_.headers)
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers_);
    }
    // Curl does not copy the header list either, so it is freed only with the transfer.
    ~HttpPost() override { curl_slist_free_all(headers_); }

    void Finish(CURLcode code) override {
        if (code != CURLE_OK) {
            result_.networkError = true;
            result_.error = ErrorText(code);
            // Drops the part of a reply that came before the failure, so that it is not read as a
            // whole one.
            result_.body.clear();
        } else {
            result_.status = ResponseCode();
            // A 404 still counts as a reply: networkError stays false and the body is kept.
            if (result_.HttpError()) result_.error = "HTTP status " + std::to_string(result_.status);
        }
        if (done_) done_(result_);
    }

private:
    HttpRequest request_;
    std::function<void(const HttpResult&)> done_;
    HttpResult result_;
    curl_slist* headers_ = nullptr;
};

/// A request the stand-in answered: it reports the answer when the poller finishes it.
class StandInPost : public net_detail::Transfer {
public:
    StandInPost(HttpResult result, std::function<void(const HttpResult&)> done)
        : result_(std::move(result)), done_(std::move(done)) {}
    // The code is ignored because the poller ends deferred transfers with a failure code, even
    // when the answer is a good one.
    void Finish(CURLcode) override {
        if (done_) done_(result_);
    }

private:
    HttpResult result_;
    std::function<void(const HttpResult&)> done_;
};

Http::StandIn& StandInAnswer() {
    static Http::StandIn answer;
    return answer;
}

}  // namespace

void Http::Post(HttpRequest request, std::function<void(const HttpResult&)> done) {
    if (StandInAnswer()) {
        net_detail::Defer(std::make_unique<StandInPost>(StandInAnswer()(request), std::move(done)));
        return;
    }
    net_detail::Start(std::make_unique<HttpPost>(std::move(request), std::move(done)));
}

void Http::SetStandIn(StandIn answer) {
    StandInAnswer() = std::move(answer);
}

}  // namespace engine
