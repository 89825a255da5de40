/*
 * Holds the one set of service clients; Reset destroys them by assigning an empty set.
 */
#include "online/platform_services.h"

namespace online {

PlatformServices& PlatformServices::Get() {
    static PlatformServices services;
    return services;
}

void PlatformServices::Reset() {
    Get() = PlatformServices{};
}

}  // namespace online
