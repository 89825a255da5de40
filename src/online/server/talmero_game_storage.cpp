#include "online/server/talmero_game_storage.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "online/server/server_call.h"
#include "online/server/talmero_server_constants.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/net/ftp_client.h"
#include "platform/services/system.h"

namespace online {

using server::Guarded;
using server::ServerError;

namespace {

constexpr long kFileUnavailable = 550;

std::unique_ptr<TALMERO_GAME_STORAGE>& Instance() {
    static std::unique_ptr<TALMERO_GAME_STORAGE> instance;
    return instance;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    if (text.empty()) parts.emplace_back();
    return parts;
}

std::optional<long long> DecimalInteger(const std::string& text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(text);
}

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

TALMERO_GAME_STORAGE::TALMERO_GAME_STORAGE() : appVersion(engine::SystemServices::Version()) {}

TALMERO_GAME_STORAGE& TALMERO_GAME_STORAGE::I() {
    if (!Instance()) Instance().reset(new TALMERO_GAME_STORAGE());
    return *Instance();
}

void TALMERO_GAME_STORAGE::Reset() {
    Instance().reset();
    m_Next = false;
    m_LoadResult = false;
    m_LoadResultMsg.clear();
}

std::string TALMERO_GAME_STORAGE::DecodeBase64(const std::string& text) const {
    return server::DecodeBase64Text(text);
}

void TALMERO_GAME_STORAGE::FailFlags(const std::string& error) {
    engine::Log::Info("GetServerInfo Error: " + error);
    m_Next = true;
    m_LoadResult = false;
    m_LoadResultMsg = error;
}

bool TALMERO_GAME_STORAGE::NeedsUpdate(const std::string& server, const std::string& application) {
    std::vector<std::string> ours = Split(application, '.');
    std::vector<std::string> theirs = Split(server, '.');
    for (size_t i = 0; i < theirs.size(); ++i) {
        if (i >= ours.size()) return true;
        auto a = DecimalInteger(theirs[i]);
        auto b = DecimalInteger(ours[i]);
        if (!a || !b) return true;
        if (*a > *b) return true;
        if (*a < *b) return false;
    }
    return false;
}

void TALMERO_GAME_STORAGE::VersionCheck() {
    m_Next = false;
    engine::Log::Info("VersionCheck");
    auto fail = [this](const std::string& e) { FailFlags(e); };
    std::string url, body;
    bool started = false;
    Guarded(fail, [&] {
        if (sr.empty() || vr.empty() || k.empty()) {
            server::FetchPluginValue(sr, "SR");
            server::FetchPluginValue(vr, "VR");
            server::FetchPluginValue(k, "GK");
        }
        url = server::EndpointAddress(vr);
        body = RequestData(k, sr).ToJson();
        started = true;
    });
    if (!started) return;
    server::Post(
        url, body,
        [this, fail](const std::string& reply) {
            serverInfo = reply;
            std::optional<bool> update;
            Guarded(fail, [&] {
                server::Reply r = server::ReadReply(reply);
                if (!r.success) throw ServerError("Failed GetVersion Information ....");
                std::string inner = DecodeBase64(r.msg);
                VersionInfo info;
                info.version = server::FieldText(inner, "APP_VERSION");
                info.linkurl = server::FieldText(inner, "LINK_URL");
                if (!info.Decode()) throw ServerError("version reply is not Base64 text");
                if (info.version.empty() || info.linkurl.empty()) {
                    engine::Log::Info("Wrong Version Information");
                    update = false;
                    return;
                }
                m_StoreLinkURL = info.linkurl;
                update = NeedsUpdate(info.version, appVersion);
            });
            if (!update) return;
            m_Next = true;
            m_LoadResult = *update;
        },
        fail);
}

void TALMERO_GAME_STORAGE::VersionCheck2() {
    m_Next = false;
    engine::Log::Info("VersionCheck2");
    auto fail = [this](const std::string& e) { FailFlags(e); };
    std::string url, body;
    bool started = false;
    Guarded(fail, [&] {
        if (sr.empty() || vr2.empty() || k.empty()) {
            server::FetchPluginValue(sr, "SR");
            server::FetchPluginValue(vr2, "VR2");
            server::FetchPluginValue(k, "GK");
        }
        url = server::EndpointAddress(vr2);
        body = RequestData(k, sr).ToJson();
        started = true;
    });
    if (!started) return;
    server::Post(
        url, body,
        [this, fail](const std::string& reply) {
            serverInfo = reply;
            std::optional<bool> update;
            Guarded(fail, [&] {
                server::Reply r = server::ReadReply(reply);
                if (!r.success) throw ServerError("Failed GetVersion2 Information ....");
                auto doc = engine::ParseJson(DecodeBase64(r.msg));
                if (!doc || !doc->is_object() || !doc->contains("VERSIONS") || !(*doc)["VERSIONS"].is_array())
                    throw ServerError("version list reply has no VERSIONS");
                update = true;
                for (const auto& entry : (*doc)["VERSIONS"]) {
                    m_StoreLinkURL = entry.value("LINK_URL", std::string());
                    if (entry.value("APP_VERSION", std::string()) == appVersion) {
                        update = false;
                        break;
                    }
                }
            });
            if (!update) return;
            m_Next = true;
            m_LoadResult = *update;
        },
        fail);
}

void TALMERO_GAME_STORAGE::GetNotice(int32_t page, int32_t count, std::function<void(const NoticeList&)> callback) {
    engine::Log::Info("GetNotice");
    if (callback) noticeCallback.Add(std::move(callback));
    auto fail = [this](const std::string& e) { FailFlags(e); };
    std::string url, body;
    bool started = false;
    Guarded(fail, [&] {
        if (nt.empty()) server::FetchPluginValue(nt, "NT");
        if (sr.empty()) server::FetchPluginValue(sr, "SR");
        if (k.empty()) server::FetchPluginValue(k, "GK");
        RequestGetNotice request;
        request.name = k;
        request.store = sr;
        request.count = count;
        request.page = page;
        request.lang = TalmeroServerConstants::SystemLanguageNumber();
        url = server::EndpointAddress(nt);
        body = request.ToJson();
        started = true;
    });
    if (!started) return;
    server::Post(
        url, body,
        [this, fail](const std::string& reply) {
            serverInfo = reply;
            std::optional<NoticeList> notices;
            Guarded(fail, [&] {
                server::Reply r = server::ReadReply(reply);
                if (!r.success) throw ServerError("Failed Get Notice ....");
                std::string rows = DecodeBase64(server::FieldText(DecodeBase64(r.msg), "CONTENTS"));
                auto doc = engine::ParseJson(rows);
                if (!doc || !doc->is_array()) throw ServerError("notice rows are not a JSON array");
                if (doc->empty()) {
                    notices = NoticeList();
                    return;
                }
                std::string column =
                    TalmeroServerConstants::GetNoticeLanguageColumn(TalmeroServerConstants::SystemLanguageNumber());
                std::vector<Notice> list;
                for (const auto& row : *doc) {
                    Notice n;
                    n.seq = row.at("SEQ").get<int32_t>();
                    n.content = server::FieldText(row.dump(), column);
                    list.push_back(std::move(n));
                }
                notices = NoticeList(std::move(list));
            });
            if (notices) noticeCallback.Invoke(*notices);
        },
        fail);
}

void TALMERO_GAME_STORAGE::GetStorageServerInfo(std::function<void(const std::string&)> ok,
                                                std::function<void(const std::string&)> fail) {
    std::string url, body;
    bool started = false;
    Guarded(fail, [&] {
        if (w.empty()) server::FetchPluginValue(w, "WB");
        url = server::EndpointAddress(w);
        body = RequestData(k).ToJson();
        started = true;
    });
    if (started) server::Post(url, body, std::move(ok), std::move(fail));
}

void TALMERO_GAME_STORAGE::WithFtpAccount(const std::string& fileName, std::function<void(const ServerInfo&)> next) {
    auto fail = [this](const std::string& e) { FailFlags(e); };
    // A name that is not a plain file name (a player id the platform gave) never reaches a path or a command.
    if (!engine::Ftp::IsPlainFileName(fileName)) {
        fail("not a plain file name");
        return;
    }
    GetStorageServerInfo(
        [this, fail, next = std::move(next)](const std::string& reply) {
            serverInfo = reply;
            std::optional<ServerInfo> account;
            Guarded(fail, [&] { account = server::FtpAccount(reply); });
            if (!account) return;
            if (account->ftpPath.empty() || account->ftpID.empty() || account->ftpPWD.empty()) {
                engine::Log::Info("Wrong FTP Information");
                m_Next = true;
                m_LoadResult = false;
                return;
            }
            next(*account);
        },
        fail);
}

void TALMERO_GAME_STORAGE::ExistSaveDataOnServer(const std::string& fileName) {
    m_Next = false;
    engine::Log::Info("ExistSaveDataOnServer");
    auto fail = [this](const std::string& e) { FailFlags(e); };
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

void TALMERO_GAME_STORAGE::PassToCor(const std::string& serverInfoReply, const std::string& fileName) {
    auto fail = [this](const std::string& e) { FailFlags(e); };
    std::optional<ServerInfo> account;
    Guarded(fail, [&] { account = server::FtpAccount(serverInfoReply); });
    if (!account) return;
    if (account->ftpPath.empty() || account->ftpID.empty() || account->ftpPWD.empty()) {
        engine::Log::Info("Wrong FTP Information");
        m_Next = true;
        m_LoadResult = false;
        return;
    }
    engine::Ftp::Size(Target(*account, fileName), [this, fail](const engine::FtpResult& r) {
        bool exists;
        if (r.ok) {
            exists = r.size > 0;
        } else if (r.status == kFileUnavailable) {
            exists = false;
        } else if (r.status >= 400) {
            engine::Log::Info("ExistSaveData Exception StatusCode: " + std::to_string(r.status));
            exists = true;
        } else {
            fail(r.error);
            return;
        }
        m_Next = true;
        m_LoadResult = exists;
    });
}

void TALMERO_GAME_STORAGE::UploadSaveData(const std::string& fileName, Callback callback) {
    engine::Log::Info("UploadSaveData");
    uploadCallback = std::move(callback);
    WithFtpAccount(fileName, [this, fileName](const ServerInfo& account) {
        auto fail = [this](const std::string& e) { FailFlags(e); };
        std::optional<std::string> text;
        Guarded(fail, [&] {
            std::ifstream in(LocalSaveFile(fileName), std::ios::binary);
            if (!in) throw ServerError("no local save file");
            std::stringstream all;
            all << in.rdbuf();
            std::string bytes = all.str();
            if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
            text = std::move(bytes);
        });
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

void TALMERO_GAME_STORAGE::DownloadSaveData(const std::string& fileName, Callback callback) {
    engine::Log::Info("DownloadSaveData");
    downloadCallback = std::move(callback);
    WithFtpAccount(fileName, [this, fileName](const ServerInfo& account) {
        auto fail = [this](const std::string& e) { FailFlags(e); };
        std::optional<std::filesystem::path> local;
        Guarded(fail, [&] { local = LocalSaveFile(fileName); });
        if (!local) return;
        engine::Ftp::Download(Target(account, fileName), *local, [this, fail](const engine::FtpResult& r) {
            if (!r.ok && r.status == 0) {
                fail(r.error);
                return;
            }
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
    if (downloadCallback) downloadCallback();
}

}  // namespace online
