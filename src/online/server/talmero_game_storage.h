#pragma once
// The storage client of the game server: the version gate at start-up, the game's store link, notices, and a copy
// of the save kept on the server's FTP account. One object for the whole run, reached through I().

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/server/server_records.h"
#include "platform/core/event.h"

namespace online {

class TALMERO_GAME_STORAGE {
public:
    using Callback = std::function<void()>;
    using NoticeList = std::optional<std::vector<Notice>>;

    static TALMERO_GAME_STORAGE& I();
    /// A fresh client and flags (a new run of the game).
    static void Reset();

    /// Set when an operation that reports through the flags has finished, whatever its outcome.
    static inline bool m_Next = false;
    /// Its answer: a newer version is required (version checks) or a copy of the save exists (existence check).
    static inline bool m_LoadResult = false;
    static inline std::string m_LoadResultMsg;

    // Plug-in values, asked for while empty.
    std::string k, sr, w, vr, nt, vr2;
    /// The raw text of the last endpoint reply.
    std::string serverInfo;
    /// The game's store link from the last version answer that carried one.
    std::string m_StoreLinkURL;
    /// The version of the installed game that the checks compare.
    std::string appVersion;

    Callback uploadCallback, downloadCallback;
    engine::Event<const NoticeList&> noticeCallback;

    /// The UTF-8 text of a Base64 layer; throws server::ServerError on text that is not Base64.
    std::string DecodeBase64(const std::string& text) const;
    std::string GetStore() const { return sr; }

    void VersionCheck();
    void VersionCheck2();
    void GetNotice(int32_t page, int32_t count, std::function<void(const NoticeList&)> callback);

    void ExistSaveDataOnServer(const std::string& fileName);
    void UploadSaveData(const std::string& fileName, Callback callback);
    void DownloadSaveData(const std::string& fileName, Callback callback);
    /// The existence check's size query, given the storage server-info reply.
    void PassToCor(const std::string& serverInfoReply, const std::string& fileName);
    void DownloadCompleted();

    /// The server-info request of the FTP account: reply text to `ok`, or the failure to `fail`.
    void GetStorageServerInfo(std::function<void(const std::string&)> ok, std::function<void(const std::string&)> fail);

    /// Whether the server's version asks for a newer game than `application`.
    static bool NeedsUpdate(const std::string& server, const std::string& application);

private:
    TALMERO_GAME_STORAGE();
    void FailFlags(const std::string& error);
    /// The two version checks: `name` logged, the endpoint in `address` (the plug-in's `addressCall`), and the
    /// reading of the reply into whether a newer game is required (throws on a refused or malformed reply).
    void CheckVersion(const char* name, std::string& address, const char* addressCall,
                      std::function<bool(const std::string& reply)> readUpdate);
    /// The FTP account of a storage server-info reply, or nothing when the chain has ended (a failure, or an
    /// account with an empty field).
    std::optional<ServerInfo> UsableAccount(const std::string& serverInfoReply);
    /// The common start of the FTP operations: the account, or nothing when the chain has ended.
    void WithFtpAccount(const std::string& fileName, std::function<void(const ServerInfo&)> next);
};

}  // namespace online
