#pragma once
// Rigs by name from the content folder's skeleton/<rig>.json, each read once and shared.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/skeleton_data.h"

namespace engine {

class SkeletonLibrary {
public:
    /// Where the rigs are (content/skeleton).
    static void SetFolder(std::string folder);
    /// The rig, or null when there is no such file or it cannot be read (logged once, and listed in Missing).
    static std::shared_ptr<const SkeletonData> Find(std::string_view rig);
    /// Whether the rig's file exists, without loading it or counting it missing.
    static bool Exists(std::string_view rig);
    /// Rigs asked for and not found since start (the scripted player's lint reports them).
    static const std::vector<std::string>& Missing();
    static void Reset();
};

}  // namespace engine
