#include "online/server/plugin_bridge.h"

#include "online/online_settings.h"

namespace online {

namespace {

/// The plug-in's class: known only under the name the settings give it.
struct PluginClass {
    const OnlineSettings* settings;
};

/// Its static "instance": the answers of the settings file.
struct PluginInstance {
    const std::map<std::string, std::string>* answers;
    std::optional<std::string> CallString(const std::string& call) const {
        auto it = answers->find(call);
        if (it == answers->end()) return std::nullopt;
        return it->second;
    }
};

std::optional<PluginClass> FindClass(const std::string& className) {
    const OnlineSettings& settings = OnlineSettings::Get();
    if (className.empty() || className != settings.pluginClass || settings.plugin.empty()) return std::nullopt;
    return PluginClass{&settings};
}

std::optional<PluginInstance> StaticInstance(const PluginClass& c) {
    return PluginInstance{&c.settings->plugin};
}

}  // namespace

std::optional<std::string> PluginBridge::Call(const std::string& className, const std::string& call) {
    auto c = FindClass(className);
    if (!c) return std::nullopt;
    auto instance = StaticInstance(*c);
    if (!instance) return std::nullopt;
    return instance->CallString(call);
}

}  // namespace online
