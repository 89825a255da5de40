/*
 * Plays a clip on a free mixer channel and remembers that channel with a serial unique to the
 * start. The mixer gives a finished channel to the next sound, so stopping, pausing, resuming and
 * setting the volume first check that the table still holds this voice's serial. A voice that has
 * lost its channel then does nothing.
 */
#include "platform/audio/voice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"

namespace engine {
namespace {

// Which start last took each channel; a voice owns its channel while the serial it holds is still there.
std::vector<uint64_t>& ChannelSerials() {
    static std::vector<uint64_t> serials;
    return serials;
}
// Starts at 1 because 0 in the table marks a channel that no voice owns.
uint64_t g_nextSerial = 1;

int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Voice::~Voice() {
    Stop();
}

bool Voice::Owns() const {
    if (channel_ < 0 || !Audio::Available()) return false;
    const auto& serials = ChannelSerials();
    return size_t(channel_) < serials.size() && serials[size_t(channel_)] == serial_;
}

void Voice::Start(AudioClip& clip, float pitch, bool loop, float volume) {
    Stop();
    Mix_Chunk* chunk = clip.ChunkFor(pitch);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;  // every channel is busy: this sound is dropped
    // A mixer channel keeps the volume of its previous sound, so it is set at each start.
    Mix_Volume(channel, MixerVolume(volume));
    auto& serials = ChannelSerials();
    if (serials.size() <= size_t(channel)) serials.resize(size_t(channel) + 1, 0);
    channel_ = channel;
    serial_ = g_nextSerial++;
    serials[size_t(channel)] = serial_;
}

void Voice::Stop() {
    if (Owns()) {
        Mix_HaltChannel(channel_);
        ChannelSerials()[size_t(channel_)] = 0;
    }
    channel_ = -1;
}

void Voice::Pause() {
    if (Owns()) Mix_Pause(channel_);
}

void Voice::Resume() {
    if (Owns()) Mix_Resume(channel_);
}

void Voice::SetVolume(float volume) {
    if (Owns()) Mix_Volume(channel_, MixerVolume(volume));
}

// The table is keyed by channel, so trading both numbers moves ownership without touching the
// mixer or the table.
void Voice::Swap(Voice& other) {
    std::swap(channel_, other.channel_);
    std::swap(serial_, other.serial_);
}

bool Voice::Sounding() const {
    return Owns() && Mix_Playing(channel_);
}

}  // namespace engine
