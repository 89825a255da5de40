/*
 * Reads the steady clock for elapsed time, and adds the zone's offset to the UTC seconds for local
 * time.
 */
#include "platform/core/clock.h"

#include <ctime>

namespace engine {

double SystemClock::Monotonic() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalSeconds() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The offset is in seconds east of UTC, daylight saving included: two hours ahead adds 7200.
    return static_cast<int64_t>(t) + local.tm_gmtoff;
}

}  // namespace engine
