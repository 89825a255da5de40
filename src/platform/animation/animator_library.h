#pragma once
// Animator controllers by name from the content folder's animator/<controller>.json, each read once and shared.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace engine {

class AnimatorLibrary {
public:
    /// Where the controllers are (content/animator).
    static void SetFolder(std::string folder);
    /// The controller, or null when there is no such file or it cannot be read (logged once, and listed in Missing).
    static std::shared_ptr<const AnimatorController> Find(std::string_view controller);
    static bool Exists(std::string_view controller);
    /// Controllers asked for and not found since start (the scripted player's lint reports them).
    static const std::vector<std::string>& Missing();
    static void Reset();
};

}  // namespace engine
