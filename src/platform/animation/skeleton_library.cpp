#include "platform/animation/skeleton_library.h"

#include <filesystem>
#include <map>

#include "platform/core/log.h"

namespace engine {
namespace {

struct Library {
    std::string folder;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> rigs;  // null: known to be missing
    std::vector<std::string> missing;
};

Library& L() {
    static Library library;
    return library;
}

std::string PathOf(std::string_view rig) {
    return L().folder + "/" + std::string(rig) + ".json";
}

}  // namespace

void SkeletonLibrary::SetFolder(std::string folder) {
    L().folder = std::move(folder);
    L().rigs.clear();
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view rig) {
    if (auto it = L().rigs.find(rig); it != L().rigs.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    try {
        data = SkeletonData::LoadFile(PathOf(rig));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        L().missing.emplace_back(rig);
    }
    L().rigs.emplace(std::string(rig), data);
    return data;
}

bool SkeletonLibrary::Exists(std::string_view rig) {
    if (auto it = L().rigs.find(rig); it != L().rigs.end()) return it->second != nullptr;
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(rig), ec);
}

const std::vector<std::string>& SkeletonLibrary::Missing() {
    return L().missing;
}

void SkeletonLibrary::Reset() {
    L() = Library{};
}

}  // namespace engine
