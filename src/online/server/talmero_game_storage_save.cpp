// The storage client's copy of the save on the server's FTP account: whether one exists, sending it and fetching it.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "online/server/talmero_game_storage.h"
#include "online/server/server_call.h"
#include "platform/core/log.h"
#include "platform/net/ftp_client.h"
#include "platform/services/system.h"

namespace online {

using server::Guarded;
using server::ServerError;

namespace {

/// The FTP reply for a file that is not there.
constexpr long kFileUnavailable = 550;

// Throws when there is no folder, so callers run it under Guarded. The name must be a plain file
// name: joining an absolute path with "/" would replace the data folder instead of extending it.
std::filesystem::path LocalSaveFile(const std::string& fileName) {
    auto* system = engine::SystemServices::Current();
    if (!system) throw ServerError("no data folder");
    return system->DataFolder() / fileName;
}

engine::FtpTarget Target(const ServerInfo& account, const std::string& fileName) {
    engine::FtpTarget target;
    target.folderUrl = account.ftpPath;
    target.fileName = fileName;
    target.user = account.ftpID;
    target.password = account.ftpPWD;
    return target;
}

}  // namespace

// The request names the game only; its store field stays empty. The address comes from w, fetched
// first if it is missing.
void TALMERO_GAME_STORAGE::GetStorageServerInfo(std::function<void(const std::string&)> ok,
                                                std::function<void(const std::string&)> fail) {
    server::PostBuilt(
        [this] {
            server::FetchMissing({{w, "WB"}});
            return server::Request{server::EndpointAddress(w), RequestData(k).ToJson()};
        },
        std::move(ok), std::move(fail));
}

// Whenever this returns nothing, the flags already say "finished, false", so a caller just returns
// and must not report again.
std::optional<ServerInfo> TALMERO_GAME_STORAGE::UsableAccount(const std::string& serverInfoReply) {
    std::optional<ServerInfo> account;
    Guarded([this](const std::string& e) { FailFlags(e); }, [&] { account = server::FtpAccount(serverInfoReply); });
    // A well-formed reply can still carry blank fields. That ends the operation as well, but
    // without a text in m_LoadResultMsg.
    if (account && (account->ftpPath.empty() || account->ftpID.empty() || account->ftpPWD.empty())) {
        engine::Log::Info("Wrong FTP Information");
        m_Next = true;
        m_LoadResult = false;
        return std::nullopt;
    }
    return account;
}

// next runs only with a complete account. A bad name, a failed post and an unusable account end in
// the flags instead, so upload and download need not handle them.
void TALMERO_GAME_STORAGE::WithFtpAccount(const std::string& fileName, std::function<void(const ServerInfo&)> next) {
    auto fail = [this](const std::string& e) { FailFlags(e); };
    // A name that is not a plain file name (a player id the platform gave) never reaches a path or a command.
    if (!engine::Ftp::IsPlainFileName(fileName)) {
        fail("not a plain file name");
        return;
    }
    GetStorageServerInfo(
        [this, next = std::move(next)](const std::string& reply) {
            serverInfo = reply;
            if (auto account = UsableAccount(reply)) next(*account);
        },
        fail);
}

void TALMERO_GAME_STORAGE::ExistSaveDataOnServer(const std::string& fileName) {
    // Lowered before anything can fail, since the name check below may raise it again within this
    // same call.
    m_Next = false;
    engine::Log::Info("ExistSaveDataOnServer");
    auto fail = [this](const std::string& e) { FailFlags(e); };
    // Repeated here because this path goes through PassToCor, which takes the raw reply, and not
    // through WithFtpAccount.
    if (!engine::Ftp::IsPlainFileName(fileName)) {
        fail("not a plain file name");
        return;
    }
    GetStorageServerInfo(
        [this, fileName](const std::string& reply) {
            serverInfo = reply;
            PassToCor(reply, fileName);
        },
        fail);
}

// Asks for the file's size and turns the answer into m_LoadResult without transferring the file.
// It does not check fileName itself; ExistSaveDataOnServer does so before calling it.
void TALMERO_GAME_STORAGE::PassToCor(const std::string& serverInfoReply, const std::string& fileName) {
    auto fail = [this](const std::string& e) { FailFlags(e); };
    auto account = UsableAccount(serverInfoReply);
    if (!account) return;
    engine::Ftp::Size(Target(*account, fileName), [this, fail](const engine::FtpResult& r) {
        bool exists;
        if (r.ok) {
            // An empty file counts as no save.
            exists = r.size > 0;
        } else if (r.status == kFileUnavailable) {
            exists = false;
        } else if (r.status >= 400) {
            engine::Log::Info("ExistSaveData Exception StatusCode: " + std::to_string(r.status));
            // Another error reply, such as 530, does not say that the file is absent, so the save
            // is reported as existing.
            exists = true;
        } else {
            // No error status from the server, so nothing is known about the file; the error text
            // goes to m_LoadResultMsg.
            fail(r.error);
            return;
        }
        m_Next = true;
        m_LoadResult = exists;
    });
}

void TALMERO_GAME_STORAGE::UploadSaveData(const std::string& fileName, Callback callback) {
    engine::Log::Info("UploadSaveData");
    // Kept on the object until the transfer ends, so a second upload started meanwhile replaces
    // it. It runs only when the transfer reports ok.
    uploadCallback = std::move(callback);
    WithFtpAccount(fileName, [this, fileName](const ServerInfo& account) {
        auto fail = [this](const std::string& e) { FailFlags(e); };
        std::optional<std::string> text;
        Guarded(fail, [&] {
            // Binary mode keeps line endings unchanged, so the bytes sent are those on disk.
            std::ifstream in(LocalSaveFile(fileName), std::ios::binary);
            if (!in) throw ServerError("no local save file");
            std::stringstream all;
            all << in.rdbuf();
            std::string bytes = all.str();
            // Drops a UTF-8 byte order mark: a file holding EF BB BF 7B is sent as the single byte
            // 7B.
            if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
            text = std::move(bytes);
        });
        // No value means the file could not be read, which fail has reported. An empty file is
        // different: it yields an empty string and is uploaded.
        if (!text) return;
        engine::Ftp::Upload(Target(account, fileName), std::move(*text), [this, fail](const engine::FtpResult& r) {
            if (r.ok) {
                engine::Log::Info("Upload Save Data: " + std::to_string(r.status) + " Transfer complete");
                if (uploadCallback) uploadCallback();
            } else if (r.status >= 400) {
                engine::Log::Info("UploadSaveData Exception StatusCode: " + std::to_string(r.status));
            } else {
                fail(r.error);
            }
        });
    });
}

// Unlike an upload, this runs its callback even after an FTP error reply, so the callback is no
// proof that a file arrived.
void TALMERO_GAME_STORAGE::DownloadSaveData(const std::string& fileName, Callback callback) {
    engine::Log::Info("DownloadSaveData");
    downloadCallback = std::move(callback);
    WithFtpAccount(fileName, [this, fileName](const ServerInfo& account) {
        auto fail = [this](const std::string& e) { FailFlags(e); };
        std::optional<std::filesystem::path> local;
        // The path is worked out before the transfer starts, so a missing data folder ends the
        // operation without contacting the FTP server.
        Guarded(fail, [&] { local = LocalSaveFile(fileName); });
        if (!local) return;
        engine::Ftp::Download(Target(account, fileName), *local, [this, fail](const engine::FtpResult& r) {
            // Status 0 without success means there was no FTP reply to go by. It is reported
            // through the flags and the callback does not run.
            if (!r.ok && r.status == 0) {
                fail(r.error);
                return;
            }
            // The two branches differ only in what they log; both go on to DownloadCompleted.
            if (r.status == kFileUnavailable)
                engine::Log::Info("Cannot Find FileData !!");
            else if (!r.ok)
                engine::Log::Info("DownloadSaveData Exception StatusCode: " + std::to_string(r.status));
            // The transfer has ended: the receiver reads the local file and treats a missing one as no data.
            DownloadCompleted();
        });
    });
}

void TALMERO_GAME_STORAGE::DownloadCompleted() {
    // The callback is not cleared, so each further call of this public method runs it again.
    if (downloadCallback) downloadCallback();
}

}  // namespace online
