/*
 * Runs the sound manager on silent wave files in a temporary folder and checks which speakers
 * sound, for how long, and what is saved. Music goes to a speaker kept for its channel, while
 * effects take speakers that return to a pool when they end. The fixture builds the audio library,
 * store, world and manager in that order, and tests move time on with Seconds. Many calls pass
 * false as the last argument of Play to get around the repeat guard, so that another rule can be
 * tested alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/data/data_manager.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/sound/g_sound_asset.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/sound/g_sound_player.h"
#include "foundation/sound/g_sound_speaker.h"
#include "foundation/ui/ui_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/button.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;

/// A silent mono 16-bit 22.05 kHz wave of that length.
void WriteSilence(const fs::path& path, float seconds) {
    // Two bytes a sample: half a second is 11025 samples, or 22050 bytes. Doubling after the cast
    // keeps the size even.
    const uint32_t rate = 22050, bytes = uint32_t(seconds * float(rate)) * 2;
    std::ofstream out(path, std::ios::binary);
    // Numbers are written in the machine's own byte order, which matches the wave format on
    // little-endian machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own eight-byte start: 36 bytes of remaining header plus the
    // samples.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // The format block: its length of 16, PCM, one channel, sample rate, bytes a second, bytes a
    // sample frame, bits a sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
}

struct SoundTest : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path folder = fs::temp_directory_path() / ("kelvand_sound_" + std::to_string(::getpid()));
    engine::ManualClock clock{0};
    // World and store are held by pointer so that TearDown can choose the order in which they go.
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::PreferencesStore> store;
    G_SoundManager* sound = nullptr;

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder / "sound");
        WriteSilence(folder / "sound/town.wav", 2);
        WriteSilence(folder / "sound/field.wav", 2);
        WriteSilence(folder / "sound/hit.wav", 0.5f);
        // The temporary stream closes at the end of the statement, so the list is on disk before
        // SetFolder reads it.
        std::ofstream(folder / "sound/sounds.json") << R"({"town": {"kind": "music", "seconds": 2, "loop": true},
                   "field": {"kind": "music", "seconds": 2, "loop": true},
                   "hit": {"kind": "effect", "seconds": 0.5}})";
        engine::AudioLibrary::Reset();
        ASSERT_TRUE(engine::AudioLibrary::SetFolder((folder / "sound").string()));
        // Mute flags and the manager instance are static, so they are cleared before the new
        // manager is created.
        G_SoundManager::ResetStatics();
        world = std::make_unique<engine::World>(clock);
        store = std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{folder / "data"}, clock);
        DataManager::AttachStore(store.get(), "device");
        sound = engine::Object::Create("G_SoundManager")->AddComponent<G_SoundManager>();
    }
    void TearDown() override {
        // The world goes first, while the store is still there for its objects; DataManager then
        // lets go of the store before it is freed.
        world.reset();
        DataManager::ResetStatics();
        store.reset();
        G_SoundManager::ResetStatics();
        engine::AudioLibrary::Reset();
        // Some tests stop game time, and the scale is global, so it would carry over into the next
        // test.
        engine::Time::timeScale = 1;
        fs::remove_all(folder);
    }
    void Seconds(float s) {
        // The small margin absorbs rounding, so that Seconds(2 * kFrame) runs two frames and not a
        // third.
        for (float t = 0; t < s - 1e-4f; t += kFrame) {
            clock.Advance(kFrame);
            world->Frame(kFrame);
        }
    }
    G_SoundSpeaker* Channel(int channel) {
        // Looks the channel up with find, because indexing the map would add an entry and spoil
        // the tests that expect it to be empty.
        auto it = sound->channelSpeaker.find(channel);
        return it == sound->channelSpeaker.end() ? nullptr : it->second.TryGet();
    }
    /// Effect speakers that are sounding.
    int Sounding() {
        int n = 0;
        for (auto* s : sound->GetObject().GetComponentsInChildren<G_SoundSpeaker>())
            if (s->instanceSpeaker && s->speaker && s->speaker->IsPlaying()) ++n;
        return n;
    }
    int EffectSpeakers() {
        int n = 0;
        // Passing true takes in inactive objects too, so speakers resting in the pool are counted.
        for (auto* s : sound->GetObject().GetComponentsInChildren<G_SoundSpeaker>(true))
            if (s->instanceSpeaker) ++n;
        return n;
    }
};

TEST_F(SoundTest, MusicPlaysOnItsChannelWithoutRestartingTheSameTune) {
    sound->Play("town");
    Seconds(0.5f);
    G_SoundSpeaker* channel = Channel(0);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->GetObject().Name(), "Audio_Channel_0");
    auto* source = channel->speaker.TryGet();
    ASSERT_TRUE(source && source->IsPlaying());
    EXPECT_TRUE(source->loop);
    const float played = source->PlayTime();
    EXPECT_GT(played, 0.3f);

    // The guard is switched off here, so it is the check for the same tune that keeps the music
    // from restarting.
    sound->Play("town", nullptr, false, false);
    EXPECT_GE(source->PlayTime(), played);  // not restarted

    sound->Play("field", nullptr, false, false);
    EXPECT_EQ(Channel(0), channel);
    EXPECT_EQ(channel->lastAssetId, "field");
    EXPECT_EQ(source->clip->id, "field");
    EXPECT_LT(source->PlayTime(), played);

    // Stopping also clears lastAssetId, so that the next Play of the same tune is not taken for
    // one still running.
    sound->StopBGM();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(channel->lastAssetId, "");
    sound->Play("field", nullptr, false, false);
    EXPECT_TRUE(source->IsPlaying());  // stopped music starts again
    EXPECT_EQ(EffectSpeakers(), 0);
}

// The guard holds back a repeat 0.1 seconds after the first play and lets one through after 0.2.
TEST_F(SoundTest, TheRepeatGuardCountsRealTimeEvenWhilePaused) {
    sound->Play("hit");
    sound->Play("hit");
    EXPECT_EQ(Sounding(), 1);
    sound->Play("hit", nullptr, false, false);
    EXPECT_EQ(Sounding(), 2);  // unguarded plays neither test nor move the guard

    // With game time stopped, the half-second effects do not end, so the count can only stay or
    // grow.
    engine::Time::timeScale = 0;
    Seconds(0.1f);
    sound->Play("hit");
    EXPECT_EQ(Sounding(), 2);
    Seconds(0.1f);
    sound->Play("hit");
    EXPECT_EQ(Sounding(), 3);
}

TEST_F(SoundTest, MutedSoundsTakeNoSpeakerAndTheFlagsAreStoredOnlyWhenTheyChange) {
    // The flag is put in the store before anything reads it, so muteBGM has to fetch it from
    // there.
    store->SetInt(G_SoundManager::SAVE_KEY_MUTE_BGM, 1);
    EXPECT_TRUE(G_SoundManager::muteBGM());
    EXPECT_FALSE(G_SoundManager::muteSFX());
    sound->Play("town");
    EXPECT_TRUE(sound->channelSpeaker.empty());

    // With the key gone, a needless write would show up as the key coming back.
    store->DeleteKey(G_SoundManager::SAVE_KEY_MUTE_BGM);
    G_SoundManager::SetMuteBGM(true);  // held already: nothing is stored
    EXPECT_FALSE(store->HasKey(G_SoundManager::SAVE_KEY_MUTE_BGM));
    G_SoundManager::SetMuteBGM(false);
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(store->GetInt(G_SoundManager::SAVE_KEY_MUTE_BGM, -1), 0);

    G_SoundManager::SetMuteSFX(true);
    EXPECT_EQ(store->GetInt(G_SoundManager::SAVE_KEY_MUTE_SFX, -1), 1);
    sound->Play("hit");
    EXPECT_EQ(EffectSpeakers(), 0);
    sound->Play("town", nullptr, false, false);
    EXPECT_TRUE(Channel(0));  // muting effects leaves music alone
}

TEST_F(SoundTest, AChangeMadeBeforeTheFlagIsReadIsKept) {
    store->SetInt(G_SoundManager::SAVE_KEY_MUTE_SFX, 1);
    // The stored 1 must be read before comparing. Measured against an unread false, this call
    // would look like no change and the mute would stay saved.
    G_SoundManager::SetMuteSFX(false);
    EXPECT_FALSE(G_SoundManager::muteSFX());
    EXPECT_EQ(store->GetInt(G_SoundManager::SAVE_KEY_MUTE_SFX, -1), 0);
}

TEST_F(SoundTest, LoadingAListRaisesTheProgressOneSoundAFrame) {
    sound->LoadAllSoundAssets();
    EXPECT_TRUE(sound->isAssetLoaded);
    // With no list to work through, progress is complete at once.
    EXPECT_FLOAT_EQ(sound->assetLoadProgress, 1);
    EXPECT_TRUE(sound->soundAssets.empty());  // they load when first played

    sound->LoadSoundAssets({"town", "hit", "anvil", "field"});
    EXPECT_FALSE(sound->isAssetLoaded);
    // The first of the four loads within the call, giving 1/4; two frames later it is 3/4.
    EXPECT_FLOAT_EQ(sound->assetLoadProgress, 0.25f);
    Seconds(2 * kFrame);
    EXPECT_FLOAT_EQ(sound->assetLoadProgress, 0.75f);
    Seconds(2 * kFrame);
    EXPECT_TRUE(sound->isAssetLoaded);
    // The id without a sound counts as well: it gets an entry and its share of the progress.
    EXPECT_EQ(sound->soundAssets.size(), 4u);
    EXPECT_TRUE(sound->soundAssets["town"]->bgm);
}

TEST_F(SoundTest, AnIdWithoutASoundIsSilentAndNotLookedForAgain) {
    sound->Play("anvil");
    sound->Play("anvil", nullptr, false, false);
    ASSERT_EQ(sound->soundAssets.count("anvil"), 1u);
    // The empty entry is what remembers the failed search, so the library reports the id once
    // despite two plays.
    EXPECT_FALSE(sound->soundAssets["anvil"]);
    EXPECT_EQ(engine::AudioLibrary::Missing(), std::vector<std::string>{"anvil"});
    EXPECT_EQ(EffectSpeakers(), 0);
    EXPECT_TRUE(sound->channelSpeaker.empty());
}

TEST_F(SoundTest, AnEffectEndsAfterItsDelayAndDurationOfGameTimeAndItsSpeakerIsReused) {
    // The asset is copied, so the changes below do not reach the one that plain Play("hit") uses
    // later.
    G_SoundAsset asset = *G_SoundAsset::Load("hit");
    EXPECT_FLOAT_EQ(asset.sound[0].duration, 0.5f);
    asset.sound[0].delay = 0.5f;
    asset.sound[0].duration = 1;
    asset.sound[0].loop = true;  // so that only the timer can end it
    sound->Play(asset, nullptr, false, false);
    ASSERT_EQ(sound->instanceSpeakerPool.size(), 0u);
    engine::Time::timeScale = 0;
    Seconds(2);  // the timer counts game time
    EXPECT_EQ(Sounding(), 1);
    engine::Time::timeScale = 1;
    // Delay and duration add up to 1.5 seconds of game time: the sound still plays at 1.4 and has
    // ended by 1.55.
    Seconds(1.4f);
    EXPECT_EQ(Sounding(), 1);
    Seconds(0.15f);
    EXPECT_EQ(Sounding(), 0);
    ASSERT_EQ(sound->instanceSpeakerPool.size(), 1u);
    G_SoundSpeaker* pooled = sound->instanceSpeakerPool[0].TryGet();
    EXPECT_FALSE(pooled->GetObject().ActiveSelf());

    pooled->Stop();  // once more: it is in the pool once all the same
    EXPECT_EQ(sound->instanceSpeakerPool.size(), 1u);
    // The first play takes the pooled speaker and the second finds the pool empty, which makes two
    // speakers in all.
    sound->Play("hit", nullptr, false, false);
    sound->Play("hit", nullptr, false, false);
    EXPECT_EQ(EffectSpeakers(), 2);
    EXPECT_TRUE(pooled->GetObject().ActiveSelf());
}

TEST_F(SoundTest, EveryClipOfAnEffectSoundsOnASpeakerOfItsOwn) {
    G_SoundAsset asset = *G_SoundAsset::Load("hit");
    asset.sound.push_back(asset.sound[0]);
    asset.sound.push_back({});  // a clip without audio is skipped
    asset.sound.push_back(asset.sound[0]);
    asset.sound[1].volume = 0.5f;
    sound->volume = 0.5f;
    sound->Play(asset, nullptr, false, false);
    // Four entries, one of them without audio, leave three speakers sounding.
    EXPECT_EQ(Sounding(), 3);
    float quiet = 1;
    for (auto* s : sound->GetObject().GetComponentsInChildren<engine::AudioSource>())
        if (s->IsPlaying()) quiet = std::min(quiet, s->volume);
    // The clip's volume and the manager's multiply: 0.5 * 0.5 = 0.25, the lowest among those
    // playing.
    EXPECT_FLOAT_EQ(quiet, 0.25f);
}

TEST_F(SoundTest, AFollowingSoundStopsWhenItsSourceIsGoneAndAnotherStaysWhereItBegan) {
    engine::Object* monster = engine::Object::Create("Monster");
    monster->localPosition = {3, 1, 0};
    engine::Object* hero = engine::Object::Create("Hero");
    hero->localPosition = {-2, 0, 0};
    sound->Play("hit", monster, true, false);
    sound->Play("hit", hero, false, false);
    auto speakers = sound->GetObject().GetComponentsInChildren<G_SoundSpeaker>();
    ASSERT_EQ(speakers.size(), 2u);
    // The speakers are told apart by their talker, so the test does not rely on the order they are
    // returned in.
    G_SoundSpeaker* chasing = speakers[0]->talker.TryGet() == monster ? speakers[0] : speakers[1];
    G_SoundSpeaker* still = chasing == speakers[0] ? speakers[1] : speakers[0];

    monster->localPosition = {4, 2, 0};
    hero->localPosition = {5, 5, 0};
    Seconds(kFrame);
    EXPECT_EQ(chasing->GetObject().WorldPosition(), glm::vec3(4, 2, 0));
    EXPECT_EQ(still->GetObject().WorldPosition(), glm::vec3(-2, 0, 0));

    // Both sources go, but only the following sound ends and returns its speaker to the pool; the
    // other has no further need of its source.
    engine::Object::Destroy(monster);
    engine::Object::Destroy(hero);
    Seconds(kFrame);
    EXPECT_FALSE(chasing->speaker->IsPlaying());
    EXPECT_EQ(sound->instanceSpeakerPool.size(), 1u);
    EXPECT_TRUE(still->speaker->IsPlaying());
}

TEST_F(SoundTest, ALaterManagerGoesAwayAndButtonsClickThroughTheFirst) {
    // The reference turns empty once the object is destroyed, which makes it possible to ask about
    // the copy afterwards.
    engine::Ref<engine::Object> copy = engine::Object::Create("Copy")->GetRef();
    copy->AddComponent<G_SoundManager>();
    Seconds(kFrame);
    EXPECT_FALSE(copy);
    EXPECT_EQ(G_SoundManager::I(), sound);
    EXPECT_TRUE(sound->simpleSpeaker);

    // The file has to exist before the first click, because an id that was not found is not looked
    // for again.
    WriteSilence(folder / "sound" / (std::string(G_SoundManager::kClickSound) + ".wav"), 0.1f);
    auto* button = engine::Object::Create("Button")->AddComponent<engine::Button>();
    ASSERT_TRUE(engine::Button::ClickSound());
    engine::Button::ClickSound()(*button);
    EXPECT_EQ(Sounding(), 1);
    engine::Object::Destroy(&sound->GetObject());
    // The manager removes its handler when destroyed; otherwise a later button click would call
    // into an object that is gone.
    EXPECT_FALSE(engine::Button::ClickSound());
}

TEST_F(SoundTest, APlayerSoundsTheEntriesOfEachEvent) {
    engine::Object* o = engine::Object::Create("Panel");
    // Showing the panel is itself an event, so the entries are filled in while it is inactive.
    o->SetActive(false);
    auto* player = o->AddComponent<G_SoundPlayer>();
    player->triggerInfo = {{G_SoundPlayer::Trigger::OnShow, "hit", {}, false},
                           {G_SoundPlayer::Trigger::OnPlay, "town", {}, false},
                           {G_SoundPlayer::Trigger::OnClick, "hit", {}, false}};
    o->SetActive(true);
    EXPECT_EQ(Sounding(), 1);
    // Activation sounds the OnShow entry alone; the music waits for Play.
    EXPECT_TRUE(sound->channelSpeaker.empty());
    player->Play();
    EXPECT_TRUE(Channel(0));
    player->OnPointerClick();  // within the repeat guard of the first
    EXPECT_EQ(Sounding(), 1);
    // Long enough to pass the repeat guard, yet shorter than the half-second effect, so the first
    // one is still sounding and the count reaches 2.
    Seconds(0.2f);
    player->OnPointerClick();
    EXPECT_EQ(Sounding(), 2);
}

TEST_F(SoundTest, AWarningSoundsTheRefusal) {
    // The wave is not in sounds.json; the library finds it by its file name.
    WriteSilence(folder / "sound/Effect_Event_Error_Currency_Not_Enough.wav", 0.3f);
    RegisterSharedPopupTemplates();
    auto* ui = engine::Object::Create("UI")->AddComponent<UIManager>();
    // The info popup comes first to show that opening a popup makes no sound in itself.
    ui->ShowInfoPopup("plain");
    EXPECT_EQ(Sounding(), 0);
    ui->ShowWarningPopup("not enough gold");
    ASSERT_EQ(Sounding(), 1);
    for (auto* s : sound->GetObject().GetComponentsInChildren<engine::AudioSource>())
        if (s->IsPlaying()) {
            EXPECT_EQ(s->clip->id, "Effect_Event_Error_Currency_Not_Enough");
        }
}

}  // namespace
