/*
 * Asks the game server whether a newer game is required and fetches its notices. The version
 * checks answer through the static flags: CheckVersion lowers m_Next, posts, and raises it again
 * when the outcome is known, so m_LoadResult is to be read only after m_Next turns true.
 * VersionCheck and VersionCheck2 supply just the reading of their reply formats. GetNotice answers
 * through noticeCallback and uses the flags for failures alone.
 */
#include "online/server/talmero_game_storage.h"

#include <memory>
#include <sstream>

#include "online/server/server_call.h"
#include "online/server/talmero_server_constants.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/services/system.h"

namespace online {

using server::Guarded;
using server::ServerError;

namespace {

std::unique_ptr<TALMERO_GAME_STORAGE>& Instance() {
    static std::unique_ptr<TALMERO_GAME_STORAGE> instance;
    return instance;
}

// Gives one part more than there are separators. getline drops an empty last part, so it is added
// back: "1.2." gives "1", "2" and "", and an empty text gives one empty part.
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
    // Eighteen digits always fit in a long long, so stoll below cannot overflow. Signs and spaces
    // are refused by the digit test.
    if (text.empty() || text.size() > 18) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(text);
}

}  // namespace

// The version is read once, at construction, and stays fixed until Reset() leads to a new object.
TALMERO_GAME_STORAGE::TALMERO_GAME_STORAGE() : appVersion(engine::SystemServices::Version()) {}

TALMERO_GAME_STORAGE& TALMERO_GAME_STORAGE::I() {
    if (!Instance()) Instance().reset(new TALMERO_GAME_STORAGE());
    return *Instance();
}

void TALMERO_GAME_STORAGE::Reset() {
    Instance().reset();
    // The flags are static and outlive the object, so they need clearing by hand.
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
    // A failed check reads as false, the same as "no newer version required"; the reason is in
    // m_LoadResultMsg.
    m_LoadResult = false;
    m_LoadResultMsg = error;
}

// Compares part by part as numbers, and the first difference decides. Server "1.10.0" against game
// "1.9.5" is true, since 10 > 9, where a text comparison would say otherwise.
bool TALMERO_GAME_STORAGE::NeedsUpdate(const std::string& server, const std::string& application) {
    std::vector<std::string> ours = Split(application, '.');
    std::vector<std::string> theirs = Split(server, '.');
    for (size_t i = 0; i < theirs.size(); ++i) {
        // The server has more parts than the game: "1.2.0" against "1.2" is true even though the
        // extra part is zero. Extra parts on the game's side are never looked at, so "1.2" against
        // "1.2.3" is false.
        if (i >= ours.size()) return true;
        auto a = DecimalInteger(theirs[i]);
        auto b = DecimalInteger(ours[i]);
        // A part that is not plain digits, on either side, counts as needing an update.
        if (!a || !b) return true;
        if (*a > *b) return true;
        if (*a < *b) return false;
    }
    return false;
}

void TALMERO_GAME_STORAGE::CheckVersion(const char* name, std::string& address, const char* addressCall,
                                        std::function<bool(const std::string& reply)> readUpdate) {
    m_Next = false;
    engine::Log::Info(name);
    auto fail = [this](const std::string& e) { FailFlags(e); };
    server::PostBuilt(
        [this, &address, addressCall] {
            // address refers to the member vr or vr2, so a value fetched here is kept for later
            // checks and is already in place for EndpointAddress on the next line.
            server::FetchAllIfAnyMissing({{sr, "SR"}, {address, addressCall}, {k, "GK"}});
            return server::Request{server::EndpointAddress(address), RequestData(k, sr).ToJson()};
        },
        [this, fail, readUpdate = std::move(readUpdate)](const std::string& reply) {
            serverInfo = reply;
            // Three states: no value means fail has already set the flags, and writing them again
            // below would hide that failure.
            std::optional<bool> update;
            Guarded(fail, [&] { update = readUpdate(reply); });
            if (!update) return;
            m_Next = true;
            m_LoadResult = *update;
        },
        fail);
}

void TALMERO_GAME_STORAGE::VersionCheck() {
    CheckVersion("VersionCheck", vr, "VR", [this](const std::string& reply) {
        server::Reply r = server::ReadReply(reply);
        if (!r.success) throw ServerError("Failed GetVersion Information ....");
        // Two Base64 layers: msg as a whole, then the two fields one by one in info.Decode().
        std::string inner = DecodeBase64(r.msg);
        VersionInfo info;
        info.version = server::FieldText(inner, "APP_VERSION");
        info.linkurl = server::FieldText(inner, "LINK_URL");
        if (!info.Decode()) throw ServerError("version reply is not Base64 text");
        // Blank values end the check with "no update" instead of an error, and m_StoreLinkURL
        // keeps its earlier value.
        if (info.version.empty() || info.linkurl.empty()) {
            engine::Log::Info("Wrong Version Information");
            return false;
        }
        // Set before the comparison, so the link is available even when no update is required.
        m_StoreLinkURL = info.linkurl;
        return NeedsUpdate(info.version, appVersion);
    });
}

void TALMERO_GAME_STORAGE::VersionCheck2() {
    CheckVersion("VersionCheck2", vr2, "VR2", [this](const std::string& reply) {
        server::Reply r = server::ReadReply(reply);
        if (!r.success) throw ServerError("Failed GetVersion2 Information ....");
        auto doc = engine::ParseJson(DecodeBase64(r.msg));
        if (!doc || !doc->is_object() || !doc->contains("VERSIONS") || !(*doc)["VERSIONS"].is_array())
            throw ServerError("version list reply has no VERSIONS");
        // Every entry walked leaves its link behind: the matching one's, or the last one's when none matches.
        for (const auto& entry : (*doc)["VERSIONS"]) {
            m_StoreLinkURL = entry.value("LINK_URL", std::string());
            // Exact text match, not NeedsUpdate: "1.0" does not match "1.0.0". The fields are used
            // as they come, without the second Base64 layer of VersionCheck.
            if (entry.value("APP_VERSION", std::string()) == appVersion) return false;
        }
        // Reached when no entry names this version, which includes an empty list.
        return true;
    });
}

void TALMERO_GAME_STORAGE::GetNotice(int32_t page, int32_t count, std::function<void(const NoticeList&)> callback) {
    engine::Log::Info("GetNotice");
    if (callback) noticeCallback.Add(std::move(callback));
    auto fail = [this](const std::string& e) { FailFlags(e); };
    server::PostBuilt(
        [this, page, count] {
            server::FetchMissing({{nt, "NT"}, {sr, "SR"}, {k, "GK"}});
            RequestGetNotice request;
            // Assigned by name because count, page and lang are neighbours of one type and count
            // precedes page in the record, the reverse of this method's parameters.
            request.name = k;
            request.store = sr;
            request.count = count;
            request.page = page;
            request.lang = TalmeroServerConstants::SystemLanguageNumber();
            return server::Request{server::EndpointAddress(nt), request.ToJson()};
        },
        [this, fail](const std::string& reply) {
            serverInfo = reply;
            std::optional<NoticeList> notices;
            Guarded(fail, [&] {
                server::Reply r = server::ReadReply(reply);
                if (!r.success) throw ServerError("Failed Get Notice ....");
                // Read from the inside out: msg is Base64 of an object whose CONTENTS is again
                // Base64, this time of the array of rows.
                std::string rows = DecodeBase64(server::FieldText(DecodeBase64(r.msg), "CONTENTS"));
                auto doc = engine::ParseJson(rows);
                if (!doc || !doc->is_array()) throw ServerError("notice rows are not a JSON array");
                if (doc->empty()) {
                    // No notices is a success: the callback gets a NoticeList with no value.
                    notices = NoticeList();
                    return;
                }
                std::string column =
                    TalmeroServerConstants::GetNoticeLanguageColumn(TalmeroServerConstants::SystemLanguageNumber());
                std::vector<Notice> list;
                for (const auto& row : *doc) {
                    Notice n;
                    n.seq = row.at("SEQ").get<int32_t>();
                    // The row is turned back into text because FieldText takes JSON text, not a
                    // parsed value.
                    n.content = server::FieldText(row.dump(), column);
                    list.push_back(std::move(n));
                }
                notices = NoticeList(std::move(list));
            });
            if (notices) noticeCallback.Invoke(*notices);
        },
        fail);
}

}  // namespace online
