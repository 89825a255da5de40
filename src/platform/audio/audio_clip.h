#pragma once
// A loaded sound: its samples in the device's format, and copies resampled to other pitches made on first use.
// Without a sound device a clip holds only its length.

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

enum class SoundKind { Effect, Music };

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Reads a 16-bit PCM WAV file; null (and the reason in `error`) when it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string& error);

    std::string id;
    SoundKind kind = SoundKind::Effect;
    bool loop = false;  ///< the clip is meant to loop (sounds.json)

    float Seconds() const { return seconds_; }
    /// The samples at that pitch (speed and pitch together), or null without a device. Pitches are rounded to
    /// hundredths and held within 0.1..3; each one is made once.
    Mix_Chunk* ChunkFor(float pitch);
    static float RoundPitch(float pitch);
    /// Sample frames of the copy at that pitch (0 without a device).
    size_t FramesAt(float pitch);
    int CachedPitches() const { return int(pitched_.size()); }

private:
    AudioClip() = default;
    struct Pitched {
        std::vector<uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    float seconds_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    std::map<int, Pitched> pitched_;  // by pitch in hundredths
};

}  // namespace engine
