#pragma once
// The records of the game-server protocol: what the clients send and what they read back.

#include <cstdint>
#include <string>

namespace online {

struct RequestData {
    std::string name;
    std::string store;
    RequestData() = default;
    explicit RequestData(std::string name) : name(std::move(name)) {}
    RequestData(std::string name, std::string store) : name(std::move(name)), store(std::move(store)) {}
    std::string ToJson() const;
};

struct RequestLoginMailServer {
    std::string userid, store, appname, language;
    void Encode();
    std::string ToJson() const;
};

struct RequestGetMailList {
    std::string user_sequence;
    int32_t page = 0;
    int32_t count = 0;
    void Encode();
    std::string ToJson() const;
};

struct RequestCheckMail {
    std::string mail_sequence;
    void Encode();
    std::string ToJson() const;
};

struct RequestUseCoupon {
    std::string user_sequence, appname, store, coupon_code;
    void Encode();
    std::string ToJson() const;
};

struct RequestGetNotice {
    std::string name, store;
    int32_t count = 0, page = 0, lang = 0;
    std::string ToJson() const;
};

/// The FTP account of a storage server-info reply.
struct ServerInfo {
    std::string ftpPath, ftpID, ftpPWD;
    /// Replaces each field by the text of its Base64 decoding; false (fields as far as decoded) on bad Base64.
    bool Decode();
};

struct VersionInfo {
    std::string version, linkurl;
    bool Decode();
};

struct Mail {
    int32_t mailSequence = 0;
    int32_t userSequence = 0;
    std::string contents, itemcode, start, end;
};

struct Notice {
    int32_t seq = 0;
    std::string content;
};

}  // namespace online
