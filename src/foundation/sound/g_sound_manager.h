#pragma once
// Plays every sound of the game by sound id. Music plays on numbered channels and is not restarted when the same
// music already plays there; each clip of an effect sounds on a pooled speaker that goes back to the pool when the
// clip is over. Sounds may follow the object they come from. Two stored flags mute music and effects.
// Lives across the change of scene; a later copy destroys itself.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/startup/singleton.h"

namespace engine {
class AudioSource;
}
struct G_SoundAsset;
class G_SoundSpeaker;

class G_SoundManager : public Singleton<G_SoundManager> {
public:
    static inline float masterVolume = 1;
    static constexpr const char* SAVE_KEY_MUTE_BGM = "MUTE_BGM";
    static constexpr const char* SAVE_KEY_MUTE_SFX = "MUTE_SFX";
    /// Real seconds within which a guarded sound does not play again.
    static constexpr double SOUND_COOLTIME = 0.15;
    static constexpr const char* kSimpleSpeakerName = "Simple Speaker";
    static constexpr const char* kInstanceSpeakerName = "Instance_Audio";

    float volume = 1;
    float assetLoadProgress = 0;
    bool isAssetLoaded = false;
    engine::Ref<engine::AudioSource> simpleSpeaker;
    /// Templates of the speakers, by path; empty: a plain speaker is made.
    std::string channelSpeakerSample, instanceSpeakerSample;
    /// Assets by id; null for an id that has no asset (it is not looked for again).
    std::map<std::string, std::shared_ptr<G_SoundAsset>, std::less<>> soundAssets;
    std::map<const G_SoundAsset*, double> soundCooltimes;
    std::map<int32_t, engine::Ref<G_SoundSpeaker>> channelSpeaker;
    std::vector<engine::Ref<G_SoundSpeaker>> instanceSpeakerPool;

    /// Plays the sound of that id; an id without an asset plays nothing. `talker` is where it comes from (the
    /// manager when none); `chase` follows it; `cooltime` drops a repeat within SOUND_COOLTIME real seconds.
    void Play(std::string_view id, engine::Object* talker = nullptr, bool chase = false, bool cooltime = true);
    void Play(const G_SoundAsset& asset, engine::Object* talker = nullptr, bool chase = false, bool cooltime = true);
    /// Stops the music of every channel.
    void StopBGM();
    /// Effects end by themselves.
    void StopSFX() {}

    /// The stored mute flags. Setting one stores it only when it changes; it neither stops nor starts a sound.
    static bool muteBGM();
    static void SetMuteBGM(bool muted);
    static bool muteSFX();
    static void SetMuteSFX(bool muted);

    /// Sounds load on first use, so loading them all is done at once.
    void LoadAllSoundAssets();
    /// Loads the listed sounds one a frame, raising assetLoadProgress as it goes.
    void LoadSoundAssets(std::vector<std::string> ids);

    /// The asset of an id, loaded and cached on first use; null when it has none.
    const G_SoundAsset* FindAsset(std::string_view id);
    G_SoundSpeaker* GetChannelSpeaker(int32_t channel, engine::Object* talker, bool chase);
    G_SoundSpeaker* PopInstanceSpeaker(engine::Object* talker);
    void PushInstanceSpeaker(G_SoundSpeaker* speaker);

    static void ResetStatics();

    static constexpr const char* kClickSound = "Effect_UI_Button_Click";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct SoundLoading;
    void PlayBGM(const G_SoundAsset& asset, engine::Object* talker, bool chase);
    void PlaySFX(const G_SoundAsset& asset, engine::Object* talker, bool chase);
    float ClipVolume(float clipVolume) const;
    G_SoundSpeaker* MakeSpeaker(const std::string& sample, std::string_view name, engine::Object* parent);

    static inline bool _muteBGM = false, _muteBGMLoaded = false, _muteSFX = false, _muteSFXLoaded = false;
    bool ownsClickSound_ = false;
};
