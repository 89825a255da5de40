/*
 * Keeps one settings object for the whole process; Set overwrites it in place, so references from
 * Get see the new values.
 */
#include "online/online_settings.h"

namespace online {

namespace {

OnlineSettings& Current() {
    static OnlineSettings settings;
    return settings;
}

}  // namespace

const OnlineSettings& OnlineSettings::Get() {
    return Current();
}

void OnlineSettings::Set(OnlineSettings settings) {
    Current() = std::move(settings);
}

}  // namespace online
