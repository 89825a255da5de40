/*
 * Runs the transfers on one curl multi handle that Net::Poll moves on from a world hook. Start
 * files a transfer in a map under its curl handle, or in the refused list when curl will not take
 * it; Defer uses that list directly. Poll ends the refused ones first, then lets curl work and
 * calls Finish on the owner of each ended handle. The shared state has no lock, so it belongs to
 * one thread.
 */
#include "platform/net/net.h"

#include <exception>
#include <map>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/net/transfer.h"

namespace engine {

namespace {

struct State {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<net_detail::Transfer>> transfers;
    /// Transfers the multi handle would not take, and those that never go out; they end with a failure code at the
    /// next poll.
    std::vector<std::unique_ptr<net_detail::Transfer>> refused;
    World* world = nullptr;
    int hookId = 0;
};

State& S() {
    static State s;
    return s;
}

CURLM* Multi() {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Made on first use, and again after Reset has cleared it; the global set-up above still runs
    // only once.
    if (!S().multi) S().multi = curl_multi_init();
    return S().multi;
}

}  // namespace

namespace net_detail {

Transfer::Transfer() : easy_(curl_easy_init()) {
    // Keeps curl from using signals for its time-outs.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
}

Transfer::~Transfer() {
    curl_easy_cleanup(easy_);
}

std::string Transfer::ErrorText(CURLcode code) const {
    std::string text = curl_easy_strerror(code);
    if (errorBuffer_[0] != '\0') text += std::string(": ") + errorBuffer_;
    return text;
}

long Transfer::ResponseCode() const {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

void Start(std::unique_ptr<Transfer> transfer) {
    // Read before the move below empties the pointer; it is also the key by which Poll finds the
    // owner.
    CURL* easy = transfer->Handle();
    CURLMcode code = curl_multi_add_handle(Multi(), easy);
    if (code != CURLM_OK) {
        // Still reported once, on the next poll, like any other failure.
        Log::Errorf("Net: cannot start a transfer: {}", curl_multi_strerror(code));
        S().refused.push_back(std::move(transfer));
        return;
    }
    S().transfers.emplace(easy, std::move(transfer));
}

void Defer(std::unique_ptr<Transfer> transfer) {
    S().refused.push_back(std::move(transfer));
}

}  // namespace net_detail

void Net::Attach(World& world) {
    // Attaching the same world twice would add a second hook and poll twice a frame.
    if (S().world == &world && S().hookId) return;
    S().world = &world;
    S().hookId = world.AddHook(Phase::Services, [] { Net::Poll(); });
}

void Net::Reset() {
    // Each handle leaves the multi handle before clear() destroys it, and the multi handle itself
    // is cleaned up last.
    for (auto& [easy, transfer] : S().transfers)
        if (S().multi) curl_multi_remove_handle(S().multi, easy);
    S().transfers.clear();
    S().refused.clear();
    // The multiplexed handle goes too, with the connections it keeps open for reuse.
    if (S().multi) curl_multi_cleanup(S().multi);
    S().multi = nullptr;
    S().world = nullptr;
    S().hookId = 0;
}

int Net::RequestsInFlight() {
    return static_cast<int>(S().transfers.size() + S().refused.size());
}

namespace {

void Finish(net_detail::Transfer& transfer, CURLcode code) {
    try {
        transfer.Finish(code);
    } catch (const std::exception& e) {
        Log::Exception(e.what(), "Net completion");
    }
}

}  // namespace

void Net::Poll() {
    // The list is moved out first, so a completion that defers another transfer adds to a fresh
    // list, answered at the next poll, and not to the one being walked.
    for (auto refused = std::move(S().refused); auto& transfer : refused)
        Finish(*transfer, CURLE_FAILED_INIT);
    if (S().transfers.empty()) return;
    CURLM* multi = Multi();
    int running = 0;
    curl_multi_perform(multi, &running);
    // Results are copied out first, because removing a handle makes its curl message invalid.
    std::vector<std::pair<CURL*, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued))
        if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
    for (auto& [easy, code] : ended) {
        auto it = S().transfers.find(easy);
        // An earlier completion in this loop may have called Reset, which empties the map.
        if (it == S().transfers.end()) continue;
        std::unique_ptr<net_detail::Transfer> transfer = std::move(it->second);
        S().transfers.erase(it);
        curl_multi_remove_handle(multi, easy);
        Finish(*transfer, code);
    }
}

}  // namespace engine
