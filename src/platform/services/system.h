#pragma once
// The operating system's services as the game sees them: its folders, the player's language, a device identifier,
// the version, the clipboard and opening web links. The host makes one SystemServices at start-up and hands it to
// the game.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

/// The languages the game is written in; anything else plays in English.
enum class SystemLanguage { English, Korean, Japanese, ChineseSimplified, ChineseTraditional };

/// The game's code for a language: "US", "KR", "JP", "CN" or "TW".
std::string_view CountryCode(SystemLanguage language);
/// Reads one of the five codes (any case) or a locale name such as "ko_KR.UTF-8", "zh_TW", "zh-Hant" or "ja";
/// nothing for anything else, including languages the game is not written in.
std::optional<SystemLanguage> ParseLanguage(std::string_view text);
/// The language of the locale settings (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG); English when they name none
/// of the game's languages.
SystemLanguage LanguageFromEnvironment(const std::function<const char*(const char*)>& lookup);

/// A service that cannot start: the message is one line for the player.
class SystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SystemOptions {
    /// Where the game keeps the player's data; created when missing.
    std::filesystem::path dataFolder;
    /// The game's read-only content; must exist.
    std::filesystem::path contentFolder;
    /// A language chosen on the command line, over the locale settings.
    std::optional<SystemLanguage> language;
    /// No display: links are only logged, never opened.
    bool headless = false;
};

class SystemServices {
public:
    /// Prepares the folders and the device identifier. Throws SystemError when the data folder cannot be written or
    /// the content folder is missing.
    explicit SystemServices(SystemOptions options);
    ~SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    /// The services of the running game (the one made last), or null.
    static SystemServices* Current();

    /// The user's data folder for an application: $XDG_DATA_HOME/<name>, else ~/.local/share/<name>.
    static std::filesystem::path DefaultDataFolder(std::string_view applicationName);
    static constexpr const char* kDeviceIdFileName = "device-id";

    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
    const std::filesystem::path& ContentFolder() const { return options_.contentFolder; }
    SystemLanguage Language() const { return language_; }
    /// Stays the same across launches and is not part of the preferences store, so deleting every preference
    /// keeps it.
    const std::string& DeviceId() const { return deviceId_; }
    static std::string_view Version() { return KELVAND_VERSION; }

    /// The system clipboard while a window exists, else a clipboard of this process.
    void SetClipboard(std::string_view text);
    std::string Clipboard() const;

    /// Opens an http or https address in the player's browser; anything else is refused. Every request is logged.
    /// False when the address was refused or no browser could be started.
    bool OpenLink(std::string_view url);
    static bool IsWebLink(std::string_view url);

private:
    void PrepareDataFolder();
    void LoadDeviceId();
    void ReapLinkOpeners();

    SystemOptions options_;
    SystemLanguage language_ = SystemLanguage::English;
    std::string deviceId_;
    std::string clipboard_;
    std::vector<pid_t> openers_;
};

}  // namespace engine
