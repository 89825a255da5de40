#pragma once
// The names and numbers the game-server clients share.

#include <string>

namespace online {

class TalmeroServerConstants {
public:
    /// The plug-in in use, and a development variant that nothing uses (both from the settings).
    static std::string qvd_plugin_service();
    static std::string qvd_plugin_dev();
    /// The key of a notice's text column for a system-language number.
    static std::string GetNoticeLanguageColumn(int language);
    /// The system-language number of the player's language, as the server counts languages (6 Chinese, 10 English,
    /// 22 Japanese, 23 Korean, 40 and 41 simplified and traditional Chinese).
    static int SystemLanguageNumber();
    /// Every request is given up after this many seconds, so a silent server never holds the game up for long.
    static constexpr double kRequestTimeoutSeconds = 5.0;
};

}  // namespace online
