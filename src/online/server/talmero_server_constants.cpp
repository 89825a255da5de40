/*
 * Reads the two plug-in class names from the settings, picks the text column of a notice for a
 * language number, and turns the device's language into a number. Everything is static and keeps
 * no state.
 */
#include "online/server/talmero_server_constants.h"

#include "online/online_settings.h"
#include "platform/services/system.h"

namespace online {

std::string TalmeroServerConstants::qvd_plugin_service() {
    return OnlineSettings::Get().pluginClass;
}

std::string TalmeroServerConstants::qvd_plugin_dev() {
    return OnlineSettings::Get().pluginDevClass;
}

// The key without a suffix is the Korean one: 23 gives CONTENTS, while an unlisted number such as
// 10 gives CONTENTS_EN.
std::string TalmeroServerConstants::GetNoticeLanguageColumn(int language) {
    switch (language) {
        case 6:
            return "CONTENTS_ZH";
        case 15:
            return "CONTENTS_DE";
        case 22:
            return "CONTENTS_JA";
        case 23:
            return "CONTENTS";
        default:
            return "CONTENTS_EN";
    }
}

int TalmeroServerConstants::SystemLanguageNumber() {
    auto* system = engine::SystemServices::Current();
    // Without system services the language counts as English, so the result is 10.
    switch (system ? system->Language() : engine::SystemLanguage::English) {
        case engine::SystemLanguage::Korean:
            return 23;
        case engine::SystemLanguage::Japanese:
            return 22;
        case engine::SystemLanguage::ChineseSimplified:
            return 40;
        case engine::SystemLanguage::ChineseTraditional:
            return 41;
        case engine::SystemLanguage::English:
            break;
    }
    return 10;
}

}  // namespace online
