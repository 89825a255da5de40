#pragma once
// A speaker: an audio source that plays one clip of a sound asset where its source object (the talker) is, and may
// follow it. Music channels keep theirs; effect speakers go back to the manager's pool when their clip is over.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class AudioSource;
}
struct G_SoundAsset;
struct G_SoundClip;

class G_SoundSpeaker : public engine::Component {
public:
    engine::Ref<engine::AudioSource> speaker;
    engine::Ref<engine::Object> talker;
    bool chase = false;
    /// The asset last started here; a music channel does not restart the music it already plays.
    std::string lastAssetId;
    /// An effect speaker, returned to the pool when stopped.
    bool instanceSpeaker = false;
    /// The timer that ends an effect, running on the manager.
    engine::RoutineId stopAfter;

    /// Starts the clip here at that volume. An effect is stopped after its delay and duration of game time.
    void AddSoundClip(const G_SoundAsset& asset, const G_SoundClip& clip, float volume);
    /// Moves to the talker, and follows it every frame when chasing one.
    void SetTalker(engine::Object* newTalker, bool follow);
    /// Silences the speaker, forgets what it played and where, and gives an effect speaker back to the pool.
    void Stop();

protected:
    void Update() override;

private:
    void CancelStopTimer();
    bool following_ = false;
    engine::Ref<engine::Component> timerHost_;
};
