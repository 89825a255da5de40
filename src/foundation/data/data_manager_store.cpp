#include <algorithm>
#include <charconv>
#include <set>
#include <cstdlib>
#include <limits>

#include "foundation/data/data_manager.h"
#include "platform/core/base64.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/storage/preferences_store.h"

namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

engine::PreferencesStore* g_store = nullptr;
std::string g_deviceId;
// The key list as last read: its stored text and the keys in it. Checking a key against it costs a comparison of
// the stored text, not a decoding, while the list stays as read.
std::string g_keysStored;
std::set<std::string, std::less<>> g_keysListed;

// The scramble swaps bits 0 and 3 and bits 1 and 5 of each UTF-16 unit: an involution that keeps the upper ten
// bits, so ASCII stays ASCII and surrogates stay surrogates of their kind.
char16_t ScrambleUnit(char16_t u) {
    auto bit = [u](int i) { return (u >> i) & 1; };
    unsigned low = unsigned(bit(3)) | unsigned(bit(5)) << 1 | unsigned(bit(2)) << 2 | unsigned(bit(0)) << 3 |
                   unsigned(bit(4)) << 4 | unsigned(bit(1)) << 5;
    return char16_t((u & ~0x3Fu) | low);
}

constexpr uint32_t kHashSeed = 0x4B454C56u;  // "KELV"
constexpr uint32_t kHashMultiplier = 0x01000193u;

engine::PreferencesStore& OpenStore() {
    if (!g_store) throw std::logic_error("the saved-state store is not open");
    return *g_store;
}

std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

}  // namespace

void DataManager::AttachStore(engine::PreferencesStore* store, std::string deviceId) {
    g_store = store;
    g_deviceId = std::move(deviceId);
    g_keysStored.clear();
    g_keysListed.clear();
}

engine::PreferencesStore* DataManager::Store() {
    return g_store;
}

std::string DataManager::Invers_233(std::string_view utf8) {
    // Saved values are nearly always ASCII, whose bytes are their own UTF-16 units and scramble to ASCII again.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(utf8);
        for (char& c : out)
            c = static_cast<char>(ScrambleUnit(static_cast<char16_t>(c)));
        return out;
    }
    std::u16string units = engine::Utf8ToUtf16(utf8);
    for (char16_t& u : units)
        u = ScrambleUnit(u);
    return engine::Utf16ToUtf8(units);
}

int32_t DataManager::GetHash(std::string_view utf8) {
    if (utf8.empty()) return 0;
    uint32_t h = kHashSeed;
    for (size_t i = utf8.size(); i-- > 0;) {
        h ^= static_cast<unsigned char>(utf8[i]);
        h *= kHashMultiplier;
    }
    h ^= h >> 16;  // fold the high half into the low
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    int32_t signedHash = static_cast<int32_t>(h);
    if (signedHash == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
    return std::abs(signedHash);
}

std::string DataManager::Seal(std::string_view value) {
    std::string tag = std::to_string(GetHash(g_deviceId + std::string(value)));
    return engine::Base64Encode(Invers_233(tag + "," + std::string(value)));
}

std::optional<std::string> DataManager::Unseal(std::string_view stored, bool& undecodable) {
    undecodable = false;
    auto bytes = engine::Base64Decode(stored);
    if (!bytes) {
        undecodable = true;
        return std::nullopt;
    }
    std::string text = Invers_233(*bytes);
    size_t comma = text.find(',');
    if (comma == std::string::npos) {
        undecodable = true;
        return std::nullopt;
    }
    std::string value = text.substr(comma + 1);
    if (text.substr(0, comma) != std::to_string(GetHash(g_deviceId + value))) return std::nullopt;
    return value;
}

void DataManager::SAVEDATA(std::string_view key, std::string_view val) {
    if (!savable) return;
    OpenStore().SetString(Invers_233(key), Seal(val));
    SAVEDATA_keys(key);
}

std::string DataManager::LOADDATA(std::string_view key, std::string_view def, bool showLog) {
    auto stored = OpenStore().FindString(Invers_233(key));
    if (!stored) return std::string(def);
    bool undecodable = false;
    auto value = Unseal(*stored, undecodable);
    if (undecodable && kDevelopmentBuild) engine::Log::Error("Error LOADTEXT");
    std::string result = value ? *value : std::string(def);
    if (showLog && kDevelopmentBuild) engine::Log::Warning("[[LOADTEXT]] - " + std::string(key) + ":" + result);
    return result;
}

void DataManager::SAVEDATA_LATER(std::string_view key, std::function<std::string()> value) {
    if (!savable) return;
    OpenStore().SetStringLater(Invers_233(key), [value = std::move(value)]() -> std::optional<std::string> {
        if (!savable) return std::nullopt;
        return Seal(value());
    });
    SAVEDATA_keys(key);
}

void DataManager::SAVEDATA_keys(std::string_view key) {
    if (key.empty()) return;
    const std::string stored = OpenStore().GetString(Invers_233(ALL_KEYS));
    if (!stored.empty() && stored == g_keysStored && g_keysListed.contains(key)) return;
    auto keys = Split(LOADDATA(ALL_KEYS, "", false), ',');
    for (auto& k : keys)
        if (k == key) return;
    keys.emplace_back(key);
    if (auto empty = std::find(keys.begin(), keys.end(), std::string()); empty != keys.end()) keys.erase(empty);
    SAVEDATA(ALL_KEYS, Join(keys, ','));
    g_keysStored = OpenStore().GetString(Invers_233(ALL_KEYS));
    g_keysListed = {keys.begin(), keys.end()};
}

std::vector<std::string> DataManager::LOADDATA_keys() {
    return Split(LOADDATA(ALL_KEYS, "", true), ',');
}

std::string DataManager::GetDataToString() {
    engine::Json doc = engine::Json::object();
    for (const std::string& key : LOADDATA_keys()) {
        if (doc.contains(key)) throw std::runtime_error("the key list holds " + key + " twice");
        doc[key] = LOADDATA(key, "", true);
    }
    return doc.dump();
}

bool DataManager::SetDataFromCloud(std::string_view data) {
    if (data.empty() || !savable) return false;
    auto doc = engine::ParseJson(data);
    if (!doc || !doc->is_object() || doc->empty()) return false;
    // Every key must be one the key list can hold: a key with a comma would read back as other keys.
    for (auto& [key, value] : doc->items())
        if (!value.is_string() || key.empty() || key.find(',') != std::string::npos) return false;
    // Everything goes in this frame, so the store commits the restore in one transaction. The key list is rebuilt
    // by the writes themselves rather than copied from the text, so a list naming a key twice cannot make the save
    // unwritable.
    OpenStore().DeleteAll();
    for (auto& [key, value] : doc->items())
        if (key != ALL_KEYS) SAVEDATA(key, value.get<std::string>());
    return true;
}

bool DataManager::RequireBelowVersion(std::string_view lastVersion, std::string_view needVersion) {
    if (lastVersion == needVersion) return false;
    auto last = Split(lastVersion, '.'), need = Split(needVersion, '.');
    auto number = [](const std::string& s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc() && p == s.data() + s.size();
    };
    for (size_t i = 0; i < need.size(); ++i) {
        if (i >= last.size()) return true;
        int a = 0, b = 0;
        if (!number(last[i], a) || !number(need[i], b)) return false;
        if (b > a) return true;
        if (b < a) return false;
    }
    return false;
}

void DataManager::ResetStatics() {
    // What is still deferred is encoded while the containers it reads stand.
    if (g_store) g_store->EncodeDeferred();
    g_store = nullptr;
    g_deviceId.clear();
    g_keysStored.clear();
    g_keysListed.clear();
    savable = true;
    initionalUserID.clear();
    ResetContainers();
}
