// The copy of the save kept on the game server, besides the saved game: taken at the first sign-in of this
// installation, offered on request, and sent up with the player's leave to replace one already there.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "online/social/social_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/server/talmero_game_storage.h"
#include "online/social/social_common.h"
#include "platform/net/ftp_client.h"
#include "platform/services/system.h"

using namespace online::social;

namespace {

constexpr const char* kFirstLoginKey = "FirstLogin";
constexpr const char* kServerSaveSuffix = ".json";

/// Where a copy of the save from the game server is kept on this device; nothing for a name that is not a plain
/// file name, so a player id can never lead anywhere else.
std::optional<std::filesystem::path> ServerSaveFile(const std::string& name) {
    auto* system = engine::SystemServices::Current();
    if (!system || !engine::Ftp::IsPlainFileName(name)) return std::nullopt;
    return system->DataFolder() / name;
}

/// Asks the storage whether the server holds the file and waits for its answer.
engine::Routine AskServerHolds(std::string fileName, std::shared_ptr<bool> holds) {
    online::TALMERO_GAME_STORAGE::I().ExistSaveDataOnServer(fileName);
    while (!online::TALMERO_GAME_STORAGE::m_Next)
        co_await engine::NextFrame();
    *holds = online::TALMERO_GAME_STORAGE::m_LoadResult;
}

}  // namespace

std::string SocialManager::GetFileName() const {
    const std::string id = UserId();
    return id.empty() ? std::string() : id + kServerSaveSuffix;
}

void SocialManager::ApplyServerSave(const std::string& fileName, bool showMessages) {
    std::optional<std::filesystem::path> path = ServerSaveFile(fileName);
    if (!path) return;
    std::stringstream text;
    if (std::ifstream in{*path, std::ios::binary}) text << in.rdbuf();
    std::error_code ec;
    std::filesystem::remove(*path, ec);
    if (text.str().empty()) {
        if (showMessages) Message(Text_UI_LoadData, Text_UI_LoadDataFail);
        return;
    }
    Restore(text.str(), showMessages);
}

engine::Routine SocialManager::FirstLoginDownload(engine::Ref<SocialManager> self) {
    // Only the first sign-in of this installation takes the server's copy; later ones keep the game they play.
    if (!DataManager::LOADDATA(kFirstLoginKey, "", false).empty()) co_return;
    DataManager::SAVEDATA(kFirstLoginKey, "1");
    const std::string file = self ? self->GetFileName() : std::string();
    if (file.empty()) co_return;
    auto holds = std::make_shared<bool>(false);
    co_await AskServerHolds(file, holds);
    if (!self || !*holds) co_return;
    online::TALMERO_GAME_STORAGE::I().DownloadSaveData(file, [self, file] {
        if (self) self->ApplyServerSave(file, false);
    });
}

engine::Routine SocialManager::DownloadData(engine::Ref<SocialManager> self) {
    const std::string file = self ? self->GetFileName() : std::string();
    if (file.empty()) {
        ShowSignInRequired();
        co_return;
    }
    auto holds = std::make_shared<bool>(false);
    co_await AskServerHolds(file, holds);
    if (!self) co_return;
    if (!*holds) {
        Message(Text_UI_LoadData, Text_UI_NoServerData);
        co_return;
    }
    auto download = [self, file] {
        online::TALMERO_GAME_STORAGE::I().DownloadSaveData(file, [self, file] {
            if (self) self->ApplyServerSave(file, true);
        });
    };
    if (auto* ui = UIManager::I()) ui->ShowYesNoPopup(Text(Text_UI_LoadData), Text(Text_UI_LoadDataWarning), download);
}

engine::Routine SocialManager::UploadData(engine::Ref<SocialManager> self, bool isMessageSkip) {
    const std::string file = self ? self->GetFileName() : std::string();
    if (file.empty()) {
        if (!isMessageSkip) ShowSignInRequired();
        co_return;
    }
    auto holds = std::make_shared<bool>(false);
    if (!isMessageSkip) co_await AskServerHolds(file, holds);
    if (!self) co_return;
    auto upload = [file] {
        std::optional<std::filesystem::path> path = ServerSaveFile(file);
        if (!path) return;
        std::ofstream(*path, std::ios::binary | std::ios::trunc) << DataManager::GetDataToString();
        online::TALMERO_GAME_STORAGE::I().UploadSaveData(file, [path] {
            Message(Text_UI_SaveData, Text_UI_SaveDataSuccess);
            std::error_code ec;
            std::filesystem::remove(*path, ec);
        });
    };
    if (!*holds) {
        upload();
        co_return;
    }
    // The server's copy is replaced only when the player says so.
    if (auto* ui = UIManager::I()) ui->ShowYesNoPopup(Text(Text_UI_SaveData), Text(Text_UI_SaveDataWarning), upload);
}
