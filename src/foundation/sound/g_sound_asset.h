#pragma once
// A sound by id: music, played on a numbered channel, or an effect whose clips each sound on a speaker of their own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/sound/g_sound_clip.h"

struct G_SoundAsset {
    std::string id;
    bool bgm = false;
    int32_t channel = 0;
    bool enabled3DSound = false;
    float spatialBlend = 1;
    float distance = 10;
    std::vector<G_SoundClip> sound;

    /// The asset of a sound id from the sound library: music becomes looping music on channel 0, an effect one clip
    /// that may sound for its whole length. Null when the library has no such sound.
    static std::shared_ptr<G_SoundAsset> Load(std::string_view id);

    /// Plays it from nowhere in particular, with the repeat guard (for buttons of a scene).
    void PlaySound() const;
};
