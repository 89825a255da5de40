/*
 * Plays the entries whose trigger matches the event, in list order and with the repeat guard on,
 * through the sound manager.
 */
#include "foundation/sound/g_sound_player.h"

#include <algorithm>

#include "foundation/sound/g_sound_manager.h"
#include "platform/core/world.h"

void G_SoundPlayer::Fire(Trigger trigger) {
    auto matches = [trigger](const TriggerInfo& entry) { return entry.trigger == trigger; };
    // The world is tested before I(), which searches the current world when no instance is set.
    if (std::none_of(triggerInfo.begin(), triggerInfo.end(), matches) || !engine::World::Exists()) return;
    auto* manager = G_SoundManager::I();
    if (!manager) return;
    for (const TriggerInfo& entry : triggerInfo)
        if (matches(entry)) manager->Play(entry.asset, entry.talker.TryGet(), entry.chaseTalker, true);
}
