/*
 * Reads the text table, keeps the rows in all their languages, and builds from them a map of id to
 * text for the current language, so a change of language needs no second read. Awake chooses the
 * language, OnEnable starts the load, and Load ends by having SetCountry fill the map.
 */
#include "foundation/text/localization_manager.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/storage/preferences_store.h"

namespace {

constexpr std::array<const char*, 5> kLanguages = {"KR", "JP", "US", "CN", "TW"};
constexpr const char* kTextFile = "/table/String_Kelvand.json";

bool KnownLanguage(std::string_view code) {
    for (const char* c : kLanguages)
        if (code == c) return true;
    return false;
}

}  // namespace

const std::string& LocalizationManager::LoadText(int id) const {
    // Static, so that a missing id can be answered by reference. References to found texts last
    // only until SetCountry clears the map.
    static const std::string empty;
    auto it = data.find(id);
    if (it != data.end()) return it->second;
    if (isLoaded && std::find(missingIds_.begin(), missingIds_.end(), id) == missingIds_.end())
        missingIds_.push_back(id);
    return empty;
}

void LocalizationManager::SetCountry(std::string_view code) {
    countryCode = code;
    data.clear();
    if (!KnownLanguage(code)) {
        engine::Log::Error("Wrong ISO Code " + std::string(code));
        return;
    }
    for (const Row& row : rows_) {
        auto it = row.byLanguage.find(code);
        // A row without this language still gets an entry, with an empty text. If an id occurs
        // twice, the later row wins.
        data[row.id] = it == row.byLanguage.end() ? std::string() : it->second;
    }
}

bool LocalizationManager::Load(const std::string& dataFolder) {
    const std::string path = dataFolder + kTextFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Cannot find file " + path);
        loadFailed_ = true;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::Log::Info("Find Json Data ==> " + path);
    std::string why;
    auto doc = engine::ParseJson(text.str(), &why);
    if (!doc || !doc->is_object() || !doc->contains("Datas") || !(*doc)["Datas"].is_array()) {
        engine::Log::Error("the text file " + path + " cannot be read" + (why.empty() ? "" : ": " + why));
        loadFailed_ = true;
        return false;
    }
    // Cleared only after the new document has passed its checks, so a failed load leaves the
    // earlier rows in place.
    rows_.clear();
    for (const auto& item : (*doc)["Datas"]) {
        if (!item.is_object() || !item.contains("ID") || !item["ID"].is_number_integer()) continue;
        Row row{item["ID"].get<int>(), {}};
        for (const char* lang : kLanguages)
            if (item.contains(lang) && item[lang].is_string()) row.byLanguage[lang] = item[lang].get<std::string>();
        rows_.push_back(std::move(row));
    }
    SetCountry(countryCode);
    // Raised after the map is filled, because the localized components wait for this flag and then
    // read their text just once.
    isLoaded = true;
    return true;
}

void LocalizationManager::Awake() {
    if (!IsInstance()) {
        engine::Object::Destroy(object());
        return;
    }
    engine::Object::DontDestroyOnLoad(object());
    auto* store = DataManager::Store();
    const std::string chosen = store ? store->GetString(SAVE_KEY_LANGUAGE) : std::string();
    // The player's choice comes first, then the system's language, then US: no choice and a system
    // code of "FR" give "US".
    countryCode = KnownLanguage(chosen) ? chosen : KnownLanguage(systemCountryCode) ? systemCountryCode : "US";
}

void LocalizationManager::OnEnable() {
    if (started_ || !IsInstance()) return;
    // Set before loading, so enabling the object again does not read the file again, even after a
    // failure.
    started_ = true;
    Load(DataXls::DataFolder());
}
