/*
 * Builds curl transfers for size queries, uploads and downloads and hands them to
 * net_detail::Start. A shared base sets address, login and time-out, and the derived classes add
 * their own options to the same handle before it starts. When the transfer ends, Finish fills a
 * result, lets the derived class amend it through Completed or Failed, and only then calls the
 * caller's function. A bad file name takes the same route in a transfer that merely reports the
 * refusal.
 */
#include "platform/net/ftp_client.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "platform/net/transfer.h"

namespace engine {

namespace {

class FtpTransfer : public net_detail::Transfer {
public:
    FtpTransfer(FtpTarget target, std::function<void(const FtpResult&)> done)
        : target_(std::move(target)), done_(std::move(done)) {
        CURL* h = Handle();
        // Escapes characters that have a meaning in an address: "a b#1" goes in as "a%20b%231",
        // and curl turns it back before naming the file to the server.
        char* escaped = curl_easy_escape(h, target_.fileName.c_str(), static_cast<int>(target_.fileName.size()));
        url_ = target_.folderUrl + (escaped ? escaped : "");
        curl_free(escaped);
        curl_easy_setopt(h, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
        curl_easy_setopt(h, CURLOPT_USERNAME, target_.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, target_.password.c_str());
        // Whole milliseconds: the default 20.0 becomes 20000. Curl takes 0 as no time limit.
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(target_.timeoutSeconds * 1000.0));
        // A server behind a router often answers with an unreachable address for passive mode; use its own.
        curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    }

    void Finish(CURLcode code) override {
        FtpResult result;
        result.status = ResponseCode();
        if (code == CURLE_OK) {
            // Set before Completed runs, because Completed may take it back; done_ then sees the
            // final verdict.
            result.ok = true;
            Completed(result);
        } else {
            result.error = ErrorText(code);
            Failed(result);
        }
        if (done_) done_(result);
    }

protected:
    virtual void Completed(FtpResult&) {}
    virtual void Failed(FtpResult&) {}

private:
    FtpTarget target_;
    std::function<void(const FtpResult&)> done_;
    std::string url_;
};

class FtpSize : public FtpTransfer {
public:
    using FtpTransfer::FtpTransfer;
    // NOBODY makes curl ask about the file without fetching its data. It has to be set before the
    // transfer is started.
    void Begin() { curl_easy_setopt(Handle(), CURLOPT_NOBODY, 1L); }

protected:
    void Completed(FtpResult& result) override {
        // Curl reports an unknown length as -1, so an empty remote file, with length 0, still
        // counts as found.
        curl_off_t length = -1;
        curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length < 0) {
            // The server gave no size: the file is not there.
            result.ok = false;
            // Curl can call the query a success with a reply below 400. A status of 350 becomes
            // 550 here, while 450 would be kept.
            if (result.status < 400) result.status = 550;
            result.error = "no size reported";
            return;
        }
        result.size = length;
    }
};

class FtpUpload : public FtpTransfer {
public:
    FtpUpload(FtpTarget target, std::string bytes, std::function<void(const FtpResult&)> done)
        : FtpTransfer(std::move(target), std::move(done)), bytes_(std::move(bytes)) {
        CURL* h = Handle();
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes_.size()));
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &Read);
        // Curl keeps this bare pointer, so the object must stay at its address until the transfer
        // ends; the poller's unique_ptr sees to that.
        curl_easy_setopt(h, CURLOPT_READDATA, this);
    }

private:
    static size_t Read(char* buffer, size_t size, size_t count, void* self) {
        auto* up = static_cast<FtpUpload*>(self);
        // For 20000 bytes and a buffer of 16384, the calls return 16384 and then 3616; a further
        // call returns 0, which curl reads as the end.
        size_t n = std::min(size * count, up->bytes_.size() - up->sent_);
        std::memcpy(buffer, up->bytes_.data() + up->sent_, n);
        up->sent_ += n;
        return n;
    }
    std::string bytes_;
    // Bytes already given to curl. It never passes bytes_.size(), so the subtraction in Read
    // cannot wrap.
    size_t sent_ = 0;
};

class FtpDownload : public FtpTransfer {
public:
    FtpDownload(FtpTarget target, std::filesystem::path local, std::function<void(const FtpResult&)> done)
        : FtpTransfer(std::move(target), std::move(done)), local_(std::move(local)) {
        partial_ = local_;
        // Adds to the whole name, so "a.dat" becomes "a.dat.part" in the same folder, where a
        // rename can put it in place without copying.
        partial_ += ".part";
        CURL* h = Handle();
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    }
    // Covers a transfer dropped without Finish, as Net::Reset does. After a successful download
    // the partial name is already gone and nothing is removed.
    ~FtpDownload() override { Discard(); }

protected:
    void Completed(FtpResult& result) override {
        if (!file_) file_ = std::fopen(partial_.c_str(), "wb");  // an empty remote file
        // Buffered writes can fail late, for instance on a full disk. Flushing shows that before
        // the rename replaces an existing local file.
        bool written = file_ && std::fflush(file_) == 0;
        if (file_) std::fclose(file_);
        // Cleared so that Discard, here or from the destructor, does not close the file a second
        // time.
        file_ = nullptr;
        std::error_code ec;
        if (written) std::filesystem::rename(partial_, local_, ec);
        if (!written || ec) {
            result.ok = false;
            result.error = "cannot write " + local_.filename().string();
            Discard();
        }
    }
    void Failed(FtpResult&) override { Discard(); }

private:
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* down = static_cast<FtpDownload*>(self);
        if (!down->file_) down->file_ = std::fopen(down->partial_.c_str(), "wb");
        if (!down->file_) return 0;  // ends the transfer with a write error
        // A count short of what curl offered ends the transfer with a write error, which leads to
        // Failed.
        return std::fwrite(data, 1, size * count, down->file_);
    }
    void Discard() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
        // The error_code form does not throw when the partial file is missing, which matters as
        // the destructor calls this.
        std::error_code ec;
        std::filesystem::remove(partial_, ec);
    }
    std::filesystem::path local_;
    std::filesystem::path partial_;
    std::FILE* file_ = nullptr;
};

/// Refuses a bad target before anything is sent, reporting it like any other failure.
bool Refuse(const FtpTarget& target, const std::function<void(const FtpResult&)>& done) {
    if (Ftp::IsPlainFileName(target.fileName)) return false;
    class Refused : public net_detail::Transfer {
    public:
        explicit Refused(std::function<void(const FtpResult&)> done) : done_(std::move(done)) {
            curl_easy_setopt(Handle(), CURLOPT_URL, "");
        }
        void Finish(CURLcode) override {
            FtpResult result;
            result.error = "not a plain file name";
            if (done_) done_(result);
        }

    private:
        std::function<void(const FtpResult&)> done_;
    };
    // Takes a copy of done. The true below tells the caller to stop, so only this copy reports.
    net_detail::Start(std::make_unique<Refused>(done));
    return true;
}

}  // namespace

bool Ftp::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // Unsigned matters: as a signed char, a UTF-8 byte such as 0xC3 would be negative and pass for
    // a control character.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

void Ftp::Size(FtpTarget target, std::function<void(const FtpResult&)> done) {
    // Must come before the moves below, since it reads the target and copies done.
    if (Refuse(target, done)) return;
    auto transfer = std::make_unique<FtpSize>(std::move(target), std::move(done));
    transfer->Begin();
    net_detail::Start(std::move(transfer));
}

void Ftp::Upload(FtpTarget target, std::string bytes, std::function<void(const FtpResult&)> done) {
    if (Refuse(target, done)) return;
    net_detail::Start(std::make_unique<FtpUpload>(std::move(target), std::move(bytes), std::move(done)));
}

void Ftp::Download(FtpTarget target, std::filesystem::path local, std::function<void(const FtpResult&)> done) {
    if (Refuse(target, done)) return;
    net_detail::Start(std::make_unique<FtpDownload>(std::move(target), std::move(local), std::move(done)));
}

}  // namespace engine
