/*
 * Wraps a clip of the audio library in a playable asset, with looping and channel chosen by
 * whether it is music or an effect.
 */
#include "foundation/sound/g_sound_asset.h"

#include "foundation/sound/g_sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_library.h"

namespace {

constexpr int32_t kMusicChannel = 0;

}  // namespace

std::shared_ptr<G_SoundAsset> G_SoundAsset::Load(std::string_view id) {
    auto clip = engine::AudioLibrary::Find(id);
    if (!clip) return nullptr;
    auto asset = std::make_shared<G_SoundAsset>();
    asset->id = id;
    G_SoundClip entry;
    entry.audioClip = clip;
    if (clip->kind == engine::SoundKind::Music) {
        asset->bgm = true;
        asset->channel = kMusicChannel;
        entry.loop = true;
    } else {
        entry.loop = clip->loop;
        // The whole clip length, because a duration of 0 would silence the effect at once.
        entry.duration = clip->Seconds();
    }
    asset->sound.push_back(std::move(entry));
    return asset;
}

void G_SoundAsset::PlaySound() const {
    // The repeat guard goes by the asset's address, so two assets loaded from the same id don't
    // hold each other back.
    if (auto* manager = G_SoundManager::I()) manager->Play(*this, nullptr, false, true);
}
