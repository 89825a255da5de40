/*
 * Generates short tones in a temporary folder and runs the audio library, sources and music player
 * against them in simulated time. Each test starts with a reset AudioLibrary pointed at that
 * folder and a world whose clock moves only when the fixture steps it, so the end of a sound is
 * checked without waiting for it. The mutes, master volume and open device are static in Audio and
 * outlive a test, so whatever a test changes there has to be put back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_library.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music_player.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit 44.1 kHz tone of the given length.
void WriteTone(const fs::path& path, float seconds) {
    // A mono 16-bit frame takes two bytes, so 0.5 s gives 22050 frames and 44100 bytes.
    const uint32_t rate = 44100, frames = uint32_t(seconds * rate), bytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
    // samples, 44136 for the 0.5 s tone.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // The comma operator runs left to right, which keeps the header fields in order: chunk size,
    // PCM, one channel, frame rate, bytes per second, bytes per frame, bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    // A step of 0.06 radians per frame is a tone of about 421 Hz, and the peak of 8000 stays well
    // inside the 16-bit range.
    for (uint32_t i = 0; i < frames; ++i)
        u16(uint16_t(int16_t(8000 * std::sin(float(i) * 0.06f))));
}

struct AudioTest : ::testing::Test {
    // One folder per process: ctest runs the tests of this suite side by side.
    fs::path folder = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
    // Declared before world, so it is destroyed after the world that was built on it.
    ManualClock clock{0};
    std::unique_ptr<World> world;

    // The files must be complete before SetFolder is called. "anvil" is deliberately in neither
    // the folder nor the list, while "broken" has a file that holds no wave data.
    void SetUp() override {
        fs::create_directories(folder);
        WriteTone(folder / "hammer.wav", 0.5f);
        WriteTone(folder / "town.wav", 2);
        WriteTone(folder / "field.wav", 2);
        // The unnamed stream closes at the end of the statement, so the list is on disk before
        // anything reads it.
        std::ofstream(folder / "sounds.json")
            << R"({"hammer": {"kind": "effect", "seconds": 0.5}, "town": {"kind": "music", "loop": true},
                   "field": {"kind": "music", "loop": true}})";
        std::ofstream(folder / "broken.wav") << "not a wave";
        world = std::make_unique<World>(clock);
        AudioLibrary::Reset();
        ASSERT_TRUE(AudioLibrary::SetFolder(folder.string()));
    }
    // The world goes first, taking its sources with it before the library lets go of the clips.
    // Only the mutes are restored here; a test that changes masterVolume sets it back itself.
    void TearDown() override {
        world.reset();
        AudioLibrary::Reset();  // the device stays open for the next test
        Audio::musicMuted = Audio::effectsMuted = false;
        fs::remove_all(folder);
    }
    // Advances the clock before each frame, so the frame sees the new time. The 1e-4 slack stops
    // float rounding from adding a step: 0.3 s in steps of 0.05 is meant to be six frames, not
    // seven.
    void Seconds(float s, float step = 0.05f) {
        for (float t = 0; t < s - 1e-4f; t += step) {
            clock.Advance(step);
            world->Frame(step);
        }
    }
    // The id names both the object and its clip. An id without a sound still gives a usable
    // source, which the tests rely on for "anvil".
    AudioSource* Source(const char* id, glm::vec2 at = {0, 0}) {
        Object* o = Object::Create(id);
        o->localPosition = {at, 0};
        auto* s = o->AddComponent<AudioSource>();
        s->SetClip(id);
        return s;
    }
};

// Comparing the two results for "hammer" shows that a second lookup hands back the same clip. A
// file that cannot be read counts as missing too, and asking for "anvil" twice lists it once.
TEST_F(AudioTest, ClipsLoadOnceAndMissingOnesAreListed) {
    auto hammer = AudioLibrary::Find("hammer");
    ASSERT_TRUE(hammer);
    EXPECT_NEAR(hammer->Seconds(), 0.5f, 1e-3);
    EXPECT_EQ(hammer->kind, SoundKind::Effect);
    EXPECT_EQ(AudioLibrary::Find("town")->kind, SoundKind::Music);
    EXPECT_EQ(AudioLibrary::Find("hammer"), hammer);
    EXPECT_FALSE(AudioLibrary::Find("anvil"));
    EXPECT_FALSE(AudioLibrary::Find("broken"));
    EXPECT_FALSE(AudioLibrary::Find("anvil"));
    EXPECT_EQ(AudioLibrary::Missing(), (std::vector<std::string>{"anvil", "broken"}));
}

// Counted from Play, the 0.5 s tone ends at 0.5 s for plain, 0.25 s for fast and 0.8 s for late,
// which counts as playing during its delay. The checks fall at 0.3, 0.6 and 1.1 s, between those
// ends.
TEST_F(AudioTest, SourcesPlayForTheirLengthAtTheirPitchAndAfterTheirDelay) {
    AudioSource* plain = Source("hammer");
    AudioSource* fast = Source("hammer");
    fast->pitch = 2;
    AudioSource* late = Source("hammer");
    AudioSource* looping = Source("hammer");
    looping->loop = true;
    AudioSource* missing = Source("anvil");
    Seconds(0.05f);
    plain->Play();
    fast->Play();
    late->PlayDelayed(0.3f);
    looping->Play();
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());
    Seconds(0.3f);
    EXPECT_TRUE(plain->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());  // 0.5 s at double speed
    EXPECT_TRUE(late->IsPlaying());
    Seconds(0.3f);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(late->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    Seconds(0.5f);
    EXPECT_FALSE(late->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    // A looping source has no end of its own; deactivating its object is what stops it here.
    looping->GetObject().SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, PitchedCopiesAreResampledOncePerStep) {
    auto hammer = AudioLibrary::Find("hammer");
    // Without a device there are no resampled chunks to compare, as the silent test below shows
    // with its null ChunkFor.
    if (!Audio::Available()) GTEST_SKIP() << "no sound device: " << Audio::Failure();
    EXPECT_NEAR(double(hammer->FramesAt(2)) / double(hammer->FramesAt(1)), 0.5, 1e-3);
    // 1.504 falls on the same pitch step as 1.5, and 20 is held to 3, so each pair shares one
    // copy.
    EXPECT_EQ(hammer->ChunkFor(1.504f), hammer->ChunkFor(1.5f));
    EXPECT_EQ(hammer->ChunkFor(20), hammer->ChunkFor(3));
    EXPECT_EQ(hammer->CachedPitches(), 3);  // 2, 1.5 and 3; the original needs no copy
}

// The expected values fit 1 - blend * (1 - fade). At distance 12 the fade is 0, so a blend of 1
// gives 0, 0.5 gives 0.5, and 0 ignores distance and gives 1.
TEST_F(AudioTest, PositionalSoundFadesWithDistanceAndMutesSilenceTheirKind) {
    Object::Create("ear")->AddComponent<AudioListener>();
    struct Case {
        float distance, blend, heard;
    };
    for (Case c : {Case{0.5f, 1, 1}, Case{5.5f, 1, 0.5f}, Case{12, 1, 0}, Case{12, 0.5f, 0.5f}, Case{12, 0, 1}}) {
        AudioSource* s = Source("hammer", {0, c.distance});
        s->spatialBlend = c.blend;
        s->volume = 1;
        EXPECT_NEAR(s->HeardVolume(), c.heard, 1e-5) << c.distance << " " << c.blend;
    }
    AudioSource* effect = Source("hammer");
    AudioSource* music = Source("town");
    Audio::effectsMuted = true;
    EXPECT_EQ(effect->HeardVolume(), 0);
    EXPECT_EQ(music->HeardVolume(), 1);
    // Static and not restored by TearDown, hence the reset to 1 at the end.
    Audio::masterVolume = 0.5f;
    EXPECT_EQ(music->HeardVolume(), 0.5f);
    Audio::masterVolume = 1;
}

// The fade to "field" lasts 0.5 s, so "town" is still fading out after 0.3 s and gone after 0.6 s.
TEST_F(AudioTest, MusicCrossfadesAndTheSameTuneIsNotRestarted) {
    auto* music = Object::Create("music")->AddComponent<MusicPlayer>();
    music->crossfade = 0.5f;
    music->Play("town");
    EXPECT_EQ(music->Current(), "town");
    EXPECT_EQ(music->FadingOut(), "");  // nothing to fade from: it starts at full volume
    Seconds(0.2f);
    music->Play("town");
    EXPECT_EQ(music->FadingOut(), "");
    music->Play("field");
    EXPECT_EQ(music->Current(), "field");
    EXPECT_EQ(music->FadingOut(), "town");
    Seconds(0.3f);
    EXPECT_EQ(music->FadingOut(), "town");
    Seconds(0.3f);
    EXPECT_EQ(music->FadingOut(), "");
    music->Play("anvil");  // missing: what plays goes on
    EXPECT_EQ(music->Current(), "field");
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingRunsSilently) {
    // An earlier test may have left the device open, so it is closed before the driver name
    // changes; otherwise Open would not have to try the bad name.
    Audio::Close();
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioLibrary::Reset();
    AudioLibrary::SetFolder(folder.string());
    EXPECT_FALSE(Audio::Open());
    AudioSource* s = Source("hammer");
    Seconds(0.05f);
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->clip->Seconds(), 0.5f, 1e-3);
    EXPECT_EQ(s->clip->ChunkFor(2), nullptr);
    // With the 0.05 s above this makes 0.65 s, past the end of the tone: playback time runs on
    // even though nothing is heard.
    Seconds(0.6f);
    EXPECT_FALSE(s->IsPlaying());
    auto* music = Object::Create("music")->AddComponent<MusicPlayer>();
    music->Play("town");
    EXPECT_EQ(music->Current(), "town");
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // Sources go before their clips, and clips before the device. TearDown then finds world
    // already null, which reset accepts.
    world.reset();
    AudioLibrary::Reset();
    Audio::Close();  // the next test opens the real driver again
}

}  // namespace
}  // namespace engine
