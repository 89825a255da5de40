#pragma once
// Files of one kind by name from a content folder (<folder>/<name>.json), each read once and shared. A name whose
// file is absent or unreadable is logged once, remembered as missing and listed for the scripted player's lint.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace engine {

template <class T>
class ContentCache {
public:
    /// `load` reads one file and throws std::exception with the reason when it cannot.
    using Loader = std::shared_ptr<const T> (*)(const std::string& path);
    explicit ContentCache(Loader load) : load_(load) {}

    void SetFolder(std::string folder) {
        folder_ = std::move(folder);
        items_.clear();
    }
    std::shared_ptr<const T> Find(std::string_view name) {
        if (auto it = items_.find(name); it != items_.end()) return it->second;
        std::shared_ptr<const T> item;
        try {
            item = load_(PathOf(name));
        } catch (const std::exception& e) {
            Log::Error(e.what());
            missing_.emplace_back(name);
        }
        items_.emplace(std::string(name), item);
        return item;
    }
    bool Exists(std::string_view name) const {
        if (auto it = items_.find(name); it != items_.end()) return it->second != nullptr;
        std::error_code ec;
        return std::filesystem::is_regular_file(PathOf(name), ec);
    }
    const std::vector<std::string>& Missing() const { return missing_; }
    void Reset() {
        folder_.clear();
        items_.clear();
        missing_.clear();
    }

private:
    std::string PathOf(std::string_view name) const { return folder_ + "/" + std::string(name) + ".json"; }

    Loader load_;
    std::string folder_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> items_;  // null: known to be missing
    std::vector<std::string> missing_;
};

}  // namespace engine
