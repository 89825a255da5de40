#pragma once
// Templates: functions that build an object tree, registered under resource paths such as
// "Prefabs/Popups/Panel_Message". Making a copy of a template means calling its function again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

using TemplateBuilder = std::function<Object*(Object* parent)>;

class Templates {
public:
    static void Register(std::string path, TemplateBuilder builder);
    static bool Has(std::string_view path);
    /// Builds a copy under parent (null: the top of the scene being built or the active scene); Awake and OnEnable
    /// of the copy run once it is complete. Null, logged and remembered as missing, when no template has the path.
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
    /// Paths asked for and not found since start.
    static const std::vector<std::string>& Missing();
    static void Reset();
};

}  // namespace engine
