// Every sound the build lists must load through the engine's reader, at the length and kind the list gives.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/audio_library.h"

namespace engine {
namespace {

constexpr float kLengthTolerance = 0.01f;  // seconds; the list rounds lengths

TEST(AudioContent, EveryListedSoundLoadsAtItsLengthAndKind) {
    const char* content = std::getenv("KELVAND_CONTENT");
    const std::filesystem::path folder = std::filesystem::path(content ? content : "content") / "sound";
    if (!std::filesystem::exists(folder / "sounds.json")) GTEST_SKIP() << "no built sounds in " << folder;
    std::ifstream in(folder / "sounds.json");
    const auto listed = nlohmann::json::parse(in);
    AudioLibrary::Reset();
    ASSERT_TRUE(AudioLibrary::SetFolder(folder.string()));
    for (const auto& [id, entry] : listed.items()) {
        auto clip = AudioLibrary::Find(id);
        ASSERT_TRUE(clip) << id;
        EXPECT_NEAR(clip->Seconds(), entry.at("seconds").get<float>(), kLengthTolerance) << id;
        EXPECT_EQ(clip->kind == SoundKind::Music, entry.at("kind") == "music") << id;
        EXPECT_EQ(clip->loop, entry.value("loop", false)) << id;
    }
    EXPECT_TRUE(AudioLibrary::Missing().empty());
    AudioLibrary::Reset();
}

}  // namespace
}  // namespace engine
