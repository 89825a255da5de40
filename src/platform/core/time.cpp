/*
 * Holds the shared clock values that World::Frame advances and World's constructor resets, and
 * reads real elapsed time straight from the world's clock.
 */
#include "platform/core/time.h"

#include "platform/core/world.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::unscaledTime = 0;
float Time::timeScale = 1;
int64_t Time::frameCount = 0;
bool Time::inFixedStep = false;
int Time::targetFrameRate = 60;

double Time::RealtimeSinceStartup() {
    // Without a world there is no clock to read, so the last stored value is given.
    if (!World::Exists()) return unscaledTime;
    return World::Current().GetClock().Monotonic() - World::Current().StartMonotonic();
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = 0;
    timeScale = 1;
    frameCount = 0;
    inFixedStep = false;
    targetFrameRate = 60;
}

}  // namespace engine
