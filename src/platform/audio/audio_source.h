#pragma once
// Plays a clip from its object. Time runs on real time (sound goes on while the game clock is paused); a source
// keeps its own play time, so it reports playing the same way with or without a sound device. Positional sources
// (spatialBlend above 0) fade with their distance from the AudioListener: full within minDistance, silent from
// maxDistance. Switching the object off stops the sound.

#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    /// Speed and pitch together (by resampling); held within 0.1..3.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// 0: heard the same everywhere; 1: fully positional.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 10;

    /// Takes the clip of that id from the library (null when it is missing: playing it does nothing).
    void SetClip(std::string_view id);
    /// Starts the clip from its beginning now.
    void Play() { PlayDelayed(0); }
    /// Starts it after `seconds` of real time; it counts as playing meanwhile.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state_ == State::Waiting || state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    /// Seconds of the clip played.
    float PlayTime() const { return played_; }
    /// The volume it is heard at now: its own, the master volume and mutes, and the distance fade.
    float HeardVolume() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Waiting, Playing, Paused };
    void Begin();
    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    float delayLeft_ = 0;
    float played_ = 0;
    float startedPitch_ = 1;
    Voice voice_;
};

}  // namespace engine
