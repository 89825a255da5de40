/*
 * Runs one speaker through its life: AddSoundClip sets up the audio source and, for an effect,
 * starts a timer that ends in Stop, which clears the state and hands the speaker back to the
 * manager's pool. Music gets no timer and loops until something stops it. Update moves a following
 * speaker along with its talker.
 */
#include "foundation/sound/g_sound_speaker.h"

#include "foundation/sound/g_sound_asset.h"
#include "foundation/sound/g_sound_manager.h"
#include "platform/audio/audio_source.h"

namespace {

engine::Routine StopLater(engine::Ref<G_SoundSpeaker> speaker, float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The speaker may have gone during the wait.
    if (!speaker) co_return;
    speaker->stopAfter = {};  // this timer is ending; Stop must not cancel it
    speaker->Stop();
}

}  // namespace

void G_SoundSpeaker::AddSoundClip(const G_SoundAsset& asset, const G_SoundClip& clip, float volume) {
    instanceSpeaker = !asset.bgm;
    lastAssetId = asset.id;
    auto* source = GetObject().GetOrAddComponent<engine::AudioSource>();
    speaker = source->GetRef<engine::AudioSource>();
    source->clip = clip.audioClip;
    source->pitch = clip.pitch;
    source->volume = volume;
    source->loop = clip.loop || asset.bgm;
    if (asset.enabled3DSound) {
        source->spatialBlend = asset.spatialBlend;
        source->maxDistance = asset.distance;
    } else {
        source->spatialBlend = 0;
    }
    source->PlayDelayed(clip.delay);
    if (asset.bgm) return;

    // A reused speaker may still hold an older timer, which would cut the new clip short.
    CancelStopTimer();
    engine::Component* host = G_SoundManager::I();
    // Without an active manager the speaker hosts its own timer.
    if (!host || !host->IsActiveAndEnabled()) host = this;
    timerHost_ = host->GetRef();
    // With a delay of 0.5 and a duration of 2, the stop comes after 2.5 seconds.
    stopAfter = host->StartRoutine(StopLater(GetRef<G_SoundSpeaker>(), clip.delay + clip.duration));
}

void G_SoundSpeaker::SetTalker(engine::Object* newTalker, bool follow) {
    talker = newTalker ? newTalker->GetRef() : engine::Ref<engine::Object>();
    chase = follow;
    if (newTalker) GetObject().SetWorldPosition(newTalker->WorldPosition());
    // Stays false when chase is asked for without a talker; otherwise Update would take the
    // missing talker for a lost one and stop the sound.
    following_ = follow && newTalker;
}

void G_SoundSpeaker::Stop() {
    CancelStopTimer();
    lastAssetId.clear();
    talker.Reset();
    chase = false;
    following_ = false;
    if (auto* source = speaker.TryGet()) source->Stop();
    // The state above is cleared before this point, so a pooled speaker carries no talker into its
    // next use.
    if (!instanceSpeaker) return;
    if (auto* manager = G_SoundManager::I()) manager->PushInstanceSpeaker(this);
}

void G_SoundSpeaker::Update() {
    if (!following_) return;
    if (auto* t = talker.TryGet()) {
        GetObject().SetWorldPosition(t->WorldPosition());
        return;
    }
    // The followed talker is gone, so the sound ends with it.
    Stop();
}

void G_SoundSpeaker::CancelStopTimer() {
    if (stopAfter)
        if (auto* host = timerHost_.TryGet()) host->StopRoutine(stopAfter);
    stopAfter = {};
    timerHost_.Reset();
}
