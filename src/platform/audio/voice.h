#pragma once
// One sound playing on a mixer channel, owned by a source. A channel that has since been taken by another voice is
// left alone. Without a sound device a voice does nothing.

#include <cstdint>

namespace engine {

class AudioClip;

class Voice {
public:
    Voice() = default;
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Start(AudioClip& clip, float pitch, bool loop, float volume);
    void Stop();
    void Pause();
    void Resume();
    /// 0..1
    void SetVolume(float volume);
    /// Trades sounds with another voice (a tune moving from fading in to fading out).
    void Swap(Voice& other);
    /// The mixer is still playing this voice's sound.
    bool Sounding() const;

private:
    bool Owns() const;
    int channel_ = -1;
    uint64_t serial_ = 0;
};

}  // namespace engine
