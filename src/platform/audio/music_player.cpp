/*
 * Crossfades between two tracks: in_ holds the tune playing or fading in, out_ the one fading out.
 * Play hands the current tune to out_ before it fills in_, and Update moves both levels by their
 * rates and drops out_ once it is silent.
 */
#include "platform/audio/music_player.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/audio/audio_library.h"
#include "platform/core/time.h"

namespace engine {

void MusicPlayer::Play(std::string_view id, float tuneVolume) {
    if (in_.tune && in_.tune->id == id) return;
    if (auto tune = AudioLibrary::Find(id)) Play(std::move(tune), tuneVolume);
}

void MusicPlayer::Play(std::shared_ptr<AudioClip> tune, float tuneVolume) {
    if (!tune || !IsActiveAndEnabled() || in_.tune == tune) return;
    const bool fading = in_.tune && crossfade > 0;
    FadeOutCurrent(crossfade);
    in_.tune = std::move(tune);
    in_.tuneVolume = tuneVolume;
    // With no tune to fade from, the new one starts at full level. Otherwise it climbs from 0: a
    // crossfade of 2 gives a rate of 0.5 per second. Both are set before the voice starts, as
    // Heard reads the level.
    in_.level = fading ? 0 : 1;
    in_.rate = fading ? 1 / crossfade : 0;
    in_.voice.Start(*in_.tune, 1, true, Heard(in_));
}

void MusicPlayer::Stop(float fadeSeconds) {
    FadeOutCurrent(fadeSeconds);
}

void MusicPlayer::FadeOutCurrent(float seconds) {
    out_.voice.Stop();
    out_.tune.reset();
    if (!in_.tune) return;
    if (seconds > 0) {
        // Hands over the running channel without restarting the sound; out_.voice was stopped
        // above, so in_.voice is left with nothing.
        out_.voice.Swap(in_.voice);
        out_.tune = std::move(in_.tune);
        out_.tuneVolume = in_.tuneVolume;
        // The fade goes on from the level reached, so there is no jump: at 0.4 with 2 seconds
        // asked, silence comes after 0.8.
        out_.level = in_.level;
        out_.rate = -1 / seconds;
    }
    in_.voice.Stop();
    in_.tune.reset();
}

const std::string& MusicPlayer::Current() const {
    static const std::string kNone;
    return in_.tune ? in_.tune->id : kNone;
}

const std::string& MusicPlayer::FadingOut() const {
    static const std::string kNone;
    return out_.tune ? out_.tune->id : kNone;
}

float MusicPlayer::Heard(const Track& t) const {
    if (Audio::musicMuted) return 0;
    return std::clamp(t.level * t.tuneVolume * volume * Audio::masterVolume, 0.0f, 1.0f);
}

void MusicPlayer::Update() {
    const float dt = Time::unscaledDeltaTime;
    for (Track* t : {&in_, &out_}) {
        if (!t->tune) continue;
        t->level = std::clamp(t->level + t->rate * dt, 0.0f, 1.0f);
        t->voice.SetVolume(Heard(*t));
    }
    if (out_.tune && out_.level <= 0) {
        out_.voice.Stop();
        out_.tune.reset();
    }
}

void MusicPlayer::OnDisable() {
    Stop();
}

}  // namespace engine
