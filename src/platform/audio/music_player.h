#pragma once
// A music channel: one tune at a time, looping. A new tune fades in over `crossfade` seconds of real time while the
// old one fades out; asking for the tune that already plays changes nothing (it is not restarted).

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/core/component.h"

namespace engine {

class MusicPlayer : public Component {
public:
    float volume = 1;
    float crossfade = 1;

    /// Plays the tune of that id; a missing id plays nothing (and leaves what plays alone).
    void Play(std::string_view id, float tuneVolume = 1);
    void Play(std::shared_ptr<AudioClip> tune, float tuneVolume = 1);
    /// Fades out over `fadeSeconds` (at once for 0).
    void Stop(float fadeSeconds = 0);
    /// The id of the tune playing or fading in; "" for none.
    const std::string& Current() const;
    bool IsPlaying() const { return bool(in_.tune); }
    /// The id of the tune fading out; "" for none.
    const std::string& FadingOut() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Track {
        std::shared_ptr<AudioClip> tune;
        float tuneVolume = 1;
        float level = 0;  // 0..1 of the fade
        float rate = 0;   // level per second
        Voice voice;
    };
    float Heard(const Track& t) const;
    /// The tune playing starts fading out over `seconds` (stops at once for 0); one already fading out is cut.
    void FadeOutCurrent(float seconds);
    Track in_, out_;
};

}  // namespace engine
