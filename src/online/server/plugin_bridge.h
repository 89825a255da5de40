#pragma once
// The bridge to the maker's server plug-in: a class found by its qualified name, its static member "instance", and
// calls without arguments that each return one text. The plug-in of this build answers from the settings file.

#include <optional>
#include <string>

namespace online {

class PluginBridge {
public:
    /// The text the plug-in class `className` answers to `call`; nothing when there is no such class, instance or
    /// call. The bridge objects live only for this call.
    static std::optional<std::string> Call(const std::string& className, const std::string& call);
};

}  // namespace online
