/*
 * Steps through a fixed table of languages and switches the game to the chosen one. Next and
 * NameOf are plain lookups in the table, while Apply changes the running game and the stored
 * preference. The codes in the table are what SetCountry receives and what the store keeps.
 */
#include "screens/options/option_switches.h"

#include <array>

#include "foundation/data/data_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localized_text.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"

namespace options_language {
namespace {

struct Language {
    std::string_view code, name;
};
constexpr std::array<Language, 5> kLanguages = {
    {{"KR", "한국어"}, {"JP", "日本語"}, {"US", "English"}, {"CN", "简体中文"}, {"TW", "繁體中文"}}};

size_t IndexOf(std::string_view code) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].code == code) return i;
    return kLanguages.size() - 1;  // an unknown code steps on to the first
}

}  // namespace

std::string_view NameOf(std::string_view code) {
    for (const Language& language : kLanguages)
        if (language.code == code) return language.name;
    return code;
}

// The step wraps by remainder: "TW" is at index 4, and (4 + 1) % 5 gives 0, which is "KR". The
// result views the constant table, not `code`.
std::string_view Next(std::string_view code) {
    return kLanguages[(IndexOf(code) + 1) % kLanguages.size()].code;
}

void Apply(std::string_view code) {
    auto* texts = LocalizationManager::I();
    if (!texts) return;
    // The country changes before the labels and screens are refreshed, since they are refreshed to
    // show the new language.
    texts->SetCountry(code);
    if (auto* store = DataManager::Store()) store->SetString(LocalizationManager::SAVE_KEY_LANGUAGE, code);
    for (LocalizedText* label : engine::World::Current().FindObjectsOfType<LocalizedText>(true))
        label->SetEnabled(true);
    if (auto* input = InputManager::I()) input->Refresh();
}

}  // namespace options_language
