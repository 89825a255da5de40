/*
 * Drives one voice through its states, moved on by Update in real time. PlayDelayed either waits
 * or goes straight to Begin, and Update ends a clip that does not loop by its own count of
 * seconds, not by asking the mixer. While playing, the volume is worked out anew at each Update,
 * so a change of mute, master volume or distance is soon heard.
 */
#include "platform/audio/audio_source.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/audio/audio_library.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"

namespace engine {

void AudioSource::SetClip(std::string_view id) {
    clip = AudioLibrary::Find(id);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    played_ = 0;
    if (seconds > 0) {
        delayLeft_ = seconds;
        state_ = State::Waiting;
    } else {
        Begin();
    }
}

void AudioSource::Begin() {
    state_ = State::Playing;
    played_ = 0;
    // Kept because played_ must advance at the speed of the copy that sounds; a later change of
    // `pitch` waits for the next start.
    startedPitch_ = AudioClip::RoundPitch(pitch);
    voice_.Start(*clip, startedPitch_, loop, HeardVolume());
}

void AudioSource::Stop() {
    voice_.Stop();
    state_ = State::Stopped;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // A pause during the delay has to return to Waiting, with delayLeft_ as it was.
    pausedFrom_ = state_;
    state_ = State::Paused;
    voice_.Pause();
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = pausedFrom_;
    voice_.Resume();
}

float AudioSource::HeardVolume() const {
    if (mute || !clip) return 0;
    if (clip->kind == SoundKind::Music ? Audio::musicMuted : Audio::effectsMuted) return 0;
    float v = volume * Audio::masterVolume;
    const AudioListener* listener = AudioListener::Current();
    if (spatialBlend > 0 && listener) {
        const glm::vec3 d = GetObject().WorldPosition() - listener->GetObject().WorldPosition();
        // Only x and y count; depth does not make a sound quieter.
        const float distance = glm::length(glm::vec2(d.x, d.y));
        float fade = 1;
        // Testing maxDistance first keeps the division below from running with equal distances.
        // With 1 and 10, a distance of 5.5 gives a fade of 0.5.
        if (distance >= maxDistance)
            fade = 0;
        else if (distance > minDistance)
            fade = 1 - (distance - minDistance) / (maxDistance - minDistance);
        const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
        v *= (1 - blend) + blend * fade;
    }
    return std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::Update() {
    const float dt = Time::unscaledDeltaTime;
    if (state_ == State::Waiting) {
        delayLeft_ -= dt;
        if (delayLeft_ <= 0) Begin();
        return;
    }
    if (state_ != State::Playing || !clip) return;
    // Counts clip time, not real time: at pitch 2 a 3-second clip ends after 1.5 seconds.
    played_ += dt * startedPitch_;
    if (!loop && played_ >= clip->Seconds()) {
        Stop();
        return;
    }
    voice_.SetVolume(HeardVolume());
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
