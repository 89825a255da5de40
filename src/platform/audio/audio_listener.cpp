/*
 * Keeps the enabled listeners in the order they were switched on; when the newest goes, the one
 * enabled before it is current again.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

}  // namespace

AudioListener* AudioListener::Current() {
    return Listeners().empty() ? nullptr : Listeners().back();
}

void AudioListener::OnEnable() {
    Listeners().push_back(this);
}
void AudioListener::OnDisable() {
    std::erase(Listeners(), this);
}

}  // namespace engine
