/*
 * Loads a sound, works out its length and hands out versions of it at other pitches. With a device
 * open, samples are held in the device's format, and ChunkFor resamples them on the first request
 * for a pitch and keeps the result. Without one, Load reads the file for its length alone, and
 * there are no chunks to play.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio.h"

namespace engine {
namespace {

constexpr int kPitchSteps = 100;  // pitches are kept in hundredths
constexpr int kLowestPitch = 10, kHighestPitch = 300;
constexpr int kBytesPerSample = 2;  // the device is opened for 16-bit samples

int PitchKey(float pitch) {
    // Nearby pitches share a key: 1.004 gives 100, the plain clip. 0.05 is raised to 10 and 3.5
    // lowered to 300, so the speed derived from a key is never 0.
    return std::clamp(int(std::lround(pitch * kPitchSteps)), kLowestPitch, kHighestPitch);
}

// Linear resampling of interleaved 16-bit frames: `speed` source frames per output frame.
std::vector<uint8_t> Resample(const Mix_Chunk& source, int channels, float speed) {
    const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
    const size_t frames = source.alen / size_t(kBytesPerSample * channels);
    // Counts the steps between the first and last frame: 5 frames at speed 2 give 4 / 2 + 1 = 3,
    // taken at 0, 2 and 4. Fewer than 2 frames are kept as they are, which also keeps frames - 1
    // from wrapping at 0.
    const size_t outFrames = frames < 2 ? frames : size_t(double(frames - 1) / speed) + 1;
    std::vector<uint8_t> bytes(outFrames * size_t(kBytesPerSample * channels));
    auto* out = reinterpret_cast<int16_t*>(bytes.data());
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = double(f) * speed;
        const size_t i = std::min(size_t(at), frames - 1);
        // The last frame has no successor and is blended with itself.
        const size_t j = std::min(i + 1, frames - 1);
        const float t = float(at - double(i));
        for (int c = 0; c < channels; ++c) {
            const float a = in[i * size_t(channels) + size_t(c)], b = in[j * size_t(channels) + size_t(c)];
            out[f * size_t(channels) + size_t(c)] = int16_t(std::lround(a + (b - a) * t));
        }
    }
    return bytes;
}

}  // namespace

AudioClip::~AudioClip() {
    // These chunks only borrow their samples, which outlive this body because members are
    // destroyed after it.
    for (auto& [key, p] : pitched_)
        if (p.chunk) Mix_FreeChunk(p.chunk);
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string& error) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    if (Audio::Open()) {
        clip->chunk_ = Mix_LoadWAV(path.c_str());
        if (!clip->chunk_) {
            error = Mix_GetError();
            return nullptr;
        }
        const double frameBytes = double(kBytesPerSample * Audio::Channels());
        // The loaded chunk is already converted, so the device's rate counts, not the file's:
        // 176400 bytes at 2 channels and 44100 Hz are 1 second.
        clip->seconds_ = float(double(clip->chunk_->alen) / frameBytes / Audio::Frequency());
        return clip;
    }
    // Silent: only the length is needed, and reading the file still tells a broken one apart.
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    // Nothing was converted here, so the file's own format gives the frame size.
    const double frameBytes = double(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    clip->seconds_ = float(double(length) / frameBytes / spec.freq);
    SDL_FreeWAV(buffer);
    return clip;
}

float AudioClip::RoundPitch(float pitch) {
    return float(PitchKey(pitch)) / kPitchSteps;
}

Mix_Chunk* AudioClip::ChunkFor(float pitch) {
    if (!chunk_) return nullptr;
    const int key = PitchKey(pitch);
    if (key == kPitchSteps) return chunk_;
    auto it = pitched_.find(key);
    if (it == pitched_.end()) {
        Pitched p;
        p.samples = Resample(*chunk_, Audio::Channels(), float(key) / kPitchSteps);
        // The chunk points at the samples without copying them. Moving p into the map keeps the
        // vector's buffer, and so this pointer, valid; a copy would not.
        p.chunk = Mix_QuickLoad_RAW(p.samples.data(), Uint32(p.samples.size()));
        it = pitched_.emplace(key, std::move(p)).first;
    }
    return it->second.chunk;
}

size_t AudioClip::FramesAt(float pitch) {
    Mix_Chunk* chunk = ChunkFor(pitch);
    // Follows the resampled length, about half at pitch 2, and builds that version if it is new; 0
    // without a chunk.
    return chunk ? chunk->alen / size_t(kBytesPerSample * Audio::Channels()) : 0;
}

}  // namespace engine
