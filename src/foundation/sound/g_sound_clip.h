#pragma once
// One clip of a sound asset, with how it is played.

#include <memory>

namespace engine {
class AudioClip;
}

struct G_SoundClip {
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Seconds before it starts.
    float delay = 0;
    /// Seconds of game time it may sound before its speaker is stopped (effects only; 0 silences it at once).
    float duration = 0;
};
