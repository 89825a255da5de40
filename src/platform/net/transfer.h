#pragma once
// One transfer on the network layer's multiplexed handle. Only the net folder uses this.

#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine::net_detail {

class Transfer {
public:
    Transfer();
    virtual ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return easy_; }
    /// Called once on the main thread when the transfer has ended, with curl's result.
    virtual void Finish(CURLcode code) = 0;

protected:
    /// The text of a curl failure, with curl's detail when it gave one.
    std::string ErrorText(CURLcode code) const;
    long ResponseCode() const;

private:
    CURL* easy_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

/// Hands the transfer to the poller, which owns it until it has finished.
void Start(std::unique_ptr<Transfer> transfer);
/// Hands over a transfer that never goes out: it finishes at the next poll (with a failure code).
void Defer(std::unique_ptr<Transfer> transfer);

}  // namespace engine::net_detail
