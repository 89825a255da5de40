/*
 * Plays sounds by id or asset, choosing a speaker for each. Music goes to one lasting speaker per
 * channel, while every clip of an effect takes a speaker from a pool, to be given back through
 * `PushInstanceSpeaker`. Assets are loaded on first use and cached, and can be loaded ahead over
 * several frames. The mute flags are read from the preferences when first needed. The living
 * instance also supplies the click sound of all buttons.
 */
#include "foundation/sound/g_sound_manager.h"

#include <algorithm>

#include "foundation/data/data_manager.h"
#include "foundation/sound/g_sound_asset.h"
#include "foundation/sound/g_sound_speaker.h"
#include "platform/audio/audio_source.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/button.h"

namespace {

constexpr const char* kChannelSpeakerPrefix = "Audio_Channel_";

/// Reads a stored mute flag the first time it is asked for (once there is a store to read it from).
bool LoadFlag(bool& flag, bool& loaded, const char* key) {
    if (loaded) return flag;
    if (auto* store = DataManager::Store()) {
        flag = store->GetInt(key, 0) == 1;
        loaded = true;
    }
    // Without a store the flag keeps its present value and isn't marked as loaded, so the next
    // call tries again.
    return flag;
}

void StoreFlag(bool& flag, bool& loaded, const char* key, bool value) {
    // The stored flag is read first, so that a change made before anything asked for it is not lost.
    if (LoadFlag(flag, loaded, key) == value) return;
    flag = value;
    if (auto* store = DataManager::Store()) store->SetInt(key, value ? 1 : 0);
}

}  // namespace

struct SoundLoading {
    // Loads one id a frame, so with four ids the progress goes 0.25, 0.5, 0.75, 1. The ids are
    // taken by value because the routine outlives the call that started it.
    static engine::Routine LoadList(engine::Ref<G_SoundManager> self, std::vector<std::string> ids) {
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!self) co_return;
            self->FindAsset(ids[i]);
            self->assetLoadProgress = float(i + 1) / float(ids.size());
            co_await engine::NextFrame();
        }
        // An empty list skips the loop and comes straight here, so it counts as loaded too.
        if (self) {
            self->assetLoadProgress = 1;
            self->isAssetLoaded = true;
        }
    }
};

void G_SoundManager::Awake() {
    // A second manager removes itself before touching the click sound. `ownsClickSound_` stays
    // false, so its `OnDestroy` doesn't clear the hook of the real one.
    if (!IsInstance()) {
        engine::Object::Destroy(object());
        return;
    }
    if (GetObject().IsSceneRoot()) engine::Object::DontDestroyOnLoad(object());
    engine::Object* simple = GetObject().FindChild(kSimpleSpeakerName);
    if (!simple) simple = engine::Object::Create(kSimpleSpeakerName, object());
    simpleSpeaker = simple->GetOrAddComponent<engine::AudioSource>()->GetRef<engine::AudioSource>();
    engine::Button::ClickSound() = [](const engine::Button&) {
        // The manager is looked up at each click rather than captured, so the hook holds no
        // pointer that could go stale.
        if (auto* manager = G_SoundManager::I()) manager->Play(kClickSound);
    };
    ownsClickSound_ = true;
}

void G_SoundManager::OnDestroy() {
    if (ownsClickSound_) engine::Button::ClickSound() = nullptr;
}

const G_SoundAsset* G_SoundManager::FindAsset(std::string_view id) {
    auto it = soundAssets.find(id);
    // A failed load is cached as null as well, so an unknown id is searched for in the library
    // only once. The cache owns the asset; callers just borrow the pointer.
    if (it == soundAssets.end()) it = soundAssets.emplace(std::string(id), G_SoundAsset::Load(id)).first;
    return it->second.get();
}

void G_SoundManager::Play(std::string_view id, engine::Object* talker, bool chase, bool cooltime) {
    if (const G_SoundAsset* asset = FindAsset(id)) Play(*asset, talker, chase, cooltime);
}

void G_SoundManager::Play(const G_SoundAsset& asset, engine::Object* talker, bool chase, bool cooltime) {
    // The guard holds back a repeat of the same asset until `SOUND_COOLTIME` has passed since it
    // was last let through. A refused call returns before the time is written, so constant
    // requests don't extend the wait. Mute is tested later, so a muted sound starts the wait as
    // well.
    if (cooltime) {
        const double now = engine::Time::RealtimeSinceStartup();
        auto it = soundCooltimes.find(&asset);
        if (it != soundCooltimes.end() && now < it->second) return;
        soundCooltimes[&asset] = now + SOUND_COOLTIME;
    }
    // A sound without a talker comes from the manager itself.
    if (!talker) talker = object();
    if (asset.bgm)
        PlayBGM(asset, talker, chase);
    else
        PlaySFX(asset, talker, chase);
}

void G_SoundManager::PlayBGM(const G_SoundAsset& asset, engine::Object* talker, bool chase) {
    // A request made while muted is dropped, not remembered, so the music has to be asked for
    // again after unmuting.
    if (muteBGM()) return;
    G_SoundSpeaker* speaker = GetChannelSpeaker(asset.channel, talker, chase);
    // Asking for the track the channel already has doesn't restart it. The speaker has still moved
    // to the new talker, since `GetChannelSpeaker` sets that first.
    if (!speaker || speaker->lastAssetId == asset.id) return;
    if (asset.sound.empty()) return;
    // Music uses the first clip only; further clips in the asset are ignored.
    speaker->AddSoundClip(asset, asset.sound.front(), ClipVolume(asset.sound.front().volume));
    speaker->SetTalker(talker, chase);
}

void G_SoundManager::PlaySFX(const G_SoundAsset& asset, engine::Object* talker, bool chase) {
    if (muteSFX()) return;
    for (const G_SoundClip& clip : asset.sound) {
        // Tested before a speaker is taken, so an empty entry doesn't use one up.
        if (!clip.audioClip) continue;
        G_SoundSpeaker* speaker = PopInstanceSpeaker(talker);
        speaker->AddSoundClip(asset, clip, ClipVolume(clip.volume));
        speaker->SetTalker(talker, chase);
    }
}

float G_SoundManager::ClipVolume(float clipVolume) const {
    // The three factors multiply: a clip at 0.5 with `volume` 0.8 and `masterVolume` 0.5 is played
    // at 0.2. Any of them at 0 silences it.
    return clipVolume * volume * masterVolume;
}

void G_SoundManager::StopBGM() {
    // The speakers stay in the map, so the next music on a channel reuses its speaker.
    for (auto& [channel, speaker] : channelSpeaker)
        if (auto* s = speaker.TryGet()) s->Stop();
}

G_SoundSpeaker* G_SoundManager::MakeSpeaker(const std::string& sample, std::string_view name, engine::Object* parent) {
    engine::Object* o = sample.empty() ? nullptr : engine::Templates::Instantiate(sample, parent);
    // A plain object takes over when no sample is named or it can't be instantiated, so callers
    // get a speaker either way. Only this plain object is given `name`.
    if (!o) o = engine::Object::Create(name, parent);
    auto* speaker = o->GetOrAddComponent<G_SoundSpeaker>();
    speaker->speaker = o->GetOrAddComponent<engine::AudioSource>()->GetRef<engine::AudioSource>();
    return speaker;
}

G_SoundSpeaker* G_SoundManager::GetChannelSpeaker(int32_t channel, engine::Object* talker, bool chase) {
    auto it = channelSpeaker.find(channel);
    if (it != channelSpeaker.end() && !it->second) {
        // The dead entry must go first, because `emplace` leaves an existing key untouched and the
        // new speaker would not be stored.
        channelSpeaker.erase(it);
        it = channelSpeaker.end();
    }
    if (it == channelSpeaker.end()) {
        G_SoundSpeaker* made =
            MakeSpeaker(channelSpeakerSample, kChannelSpeakerPrefix + std::to_string(channel), object());
        it = channelSpeaker.emplace(channel, made->GetRef<G_SoundSpeaker>()).first;
    }
    G_SoundSpeaker* speaker = it->second.TryGet();
    if (speaker) speaker->SetTalker(talker, chase);
    return speaker;
}

G_SoundSpeaker* G_SoundManager::PopInstanceSpeaker(engine::Object* talker) {
    G_SoundSpeaker* speaker = nullptr;
    // Takes the speaker that has waited longest. Speakers made under a talker can be destroyed
    // along with it, so dead entries are thrown away until a living one turns up or the pool is
    // empty.
    while (!speaker && !instanceSpeakerPool.empty()) {
        speaker = instanceSpeakerPool.front().TryGet();
        instanceSpeakerPool.erase(instanceSpeakerPool.begin());
    }
    if (!speaker) {
        // A copy of the template is made where its sound comes from; a plain one under the manager.
        engine::Object* parent = instanceSpeakerSample.empty() ? object() : talker;
        speaker = MakeSpeaker(instanceSpeakerSample, kInstanceSpeakerName, parent);
    }
    // Pooled speakers were switched off when they were returned.
    speaker->GetObject().SetActive(true);
    return speaker;
}

// Switches the speaker off even if it is already in the pool, then adds it only if it isn't there
// yet.
void G_SoundManager::PushInstanceSpeaker(G_SoundSpeaker* speaker) {
    if (!speaker) return;
    speaker->GetObject().SetActive(false);
    // A speaker already waiting in the pool must not be handed out twice.
    for (auto& pooled : instanceSpeakerPool)
        if (pooled.TryGet() == speaker) return;
    instanceSpeakerPool.push_back(speaker->GetRef<G_SoundSpeaker>());
}

bool G_SoundManager::muteBGM() {
    return LoadFlag(_muteBGM, _muteBGMLoaded, SAVE_KEY_MUTE_BGM);
}
// Changes the flag and its stored value only; music already playing is stopped through `StopBGM`.
void G_SoundManager::SetMuteBGM(bool muted) {
    StoreFlag(_muteBGM, _muteBGMLoaded, SAVE_KEY_MUTE_BGM, muted);
}
bool G_SoundManager::muteSFX() {
    return LoadFlag(_muteSFX, _muteSFXLoaded, SAVE_KEY_MUTE_SFX);
}
void G_SoundManager::SetMuteSFX(bool muted) {
    StoreFlag(_muteSFX, _muteSFXLoaded, SAVE_KEY_MUTE_SFX, muted);
}

// Loads nothing: it reports loading as done, and each asset is then loaded by `FindAsset` when
// first played.
void G_SoundManager::LoadAllSoundAssets() {
    isAssetLoaded = true;
    assetLoadProgress = 1;
}

// The progress is reset before the routine starts, so a screen waiting on `isAssetLoaded` doesn't
// see the result of an earlier load.
void G_SoundManager::LoadSoundAssets(std::vector<std::string> ids) {
    isAssetLoaded = false;
    assetLoadProgress = 0;
    StartRoutine(SoundLoading::LoadList(GetRef<G_SoundManager>(), std::move(ids)));
}

void G_SoundManager::ResetStatics() {
    masterVolume = 1;
    // Clearing the loaded marks makes the next query read the mute flags from the store again.
    _muteBGM = _muteBGMLoaded = _muteSFX = _muteSFXLoaded = false;
}
