/*
 * Opens and closes the sound output and keeps its state in one record for the whole process. The
 * first Open decides, and its outcome, good or bad, is remembered until Close, so a missing device
 * is tried and logged once.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// At 44100 frames per second, one chunk is about 23 ms of sound.
constexpr int kChunkFrames = 1024;
constexpr int kMixerChannels = 64;  // effects that may sound at once

struct Device {
    bool tried = false;
    bool open = false;
    std::string failure;
    int frequency = kFrequency;
    int channels = kChannels;
};

Device& D() {
    static Device device;
    return device;
}

}  // namespace

bool Audio::Open() {
    Device& d = D();
    if (d.tried) return d.open;
    d.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        d.failure = SDL_GetError();
    } else if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        d.failure = Mix_GetError();
        // Undoes the successful SDL_InitSubSystem, as Close does so only for an open device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Uint16 format = 0;
        // The device may run at another rate or channel count than asked for; AudioClip computes
        // lengths with these real values.
        Mix_QuerySpec(&d.frequency, &format, &d.channels);
        Mix_AllocateChannels(kMixerChannels);
        d.open = true;
    }
    if (!d.open) Log::Warningf("no sound: {}", d.failure);
    return d.open;
}

bool Audio::Available() {
    return D().open;
}
const std::string& Audio::Failure() {
    return D().failure;
}
int Audio::Frequency() {
    return D().frequency;
}
int Audio::Channels() {
    return D().channels;
}

void Audio::Close() {
    Device& d = D();
    if (d.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Also forgets a failure, so the next Open tries again.
    d = Device{};
}

}  // namespace engine
