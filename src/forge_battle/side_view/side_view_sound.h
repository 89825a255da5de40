#pragma once
// The side view's sounds go through the sound manager when there is one (a game run without sound has none).

#include <string_view>

#include "foundation/sound/g_sound_manager.h"

inline void PlaySideSound(std::string_view id, engine::Object* at = nullptr) {
    if (id.empty()) return;
    if (auto* sound = G_SoundManager::I()) sound->Play(id, at);
}
