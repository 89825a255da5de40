#pragma once
// The JSON forms of the saved-state store, for the .cpp files of containers that keep their state as records.
// Kept apart from data_manager.h so that the JSON library stays out of the widely included header.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/data_manager.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace saved_state {

/// Overwrites target from the JSON stored under key. A missing key leaves it as it is; an unreadable text leaves it
/// as far as it was filled and is logged.
template <class T>
T& LoadData(std::string_view key, T& target) {
    std::string text = DataManager::LOADDATA(key, "");
    std::string error;
    if (!engine::ReadJsonInto(text, target, &error)) engine::Log::Error("Error LOADTEXT " + error);
    return target;
}

/// A new record from the JSON stored under key; nothing when it is missing or unreadable.
template <class T>
std::optional<T> LoadData(std::string_view key) {
    std::string text = DataManager::LOADDATA(key, "");
    if (text.empty()) return std::nullopt;
    std::string error;
    auto record = engine::ReadJson<T>(text, &error);
    if (!record) engine::Log::Error("Error LOADTEXT " + error);
    return record;
}

template <class T>
void SaveData(std::string_view key, const T& record) {
    DataManager::SAVEDATA(key, engine::WriteJson(record));
}

}  // namespace saved_state
