#pragma once
// The settings file (--settings): JSON, comments allowed. It holds everything about the outside world that the
// game must not carry in its code: the game server's plug-in answers, the services' keys and tokens, the ad units.
// Without one the game plays fully and sends nothing anywhere. An example with every member is
// src/app/settings.example.json.

#include <string>

#include "online/online_settings.h"

namespace app {

struct Settings {
    online::OnlineSettings online;
};

/// Reads the file; false with one line in `error` when it cannot be read or a member has the wrong form. An empty
/// path gives the defaults.
bool LoadSettings(const std::string& path, Settings& settings, std::string& error);

}  // namespace app
