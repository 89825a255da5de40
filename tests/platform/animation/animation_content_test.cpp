// Every rig and animator controller the build makes must load through the engine's readers, and rigs show only
// sprites the atlases hold.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/animation/animator_controller.h"
#include "platform/animation/skeleton_data.h"

namespace engine {
namespace {

// When the environment variable is unset this falls back to a relative path, so the tests then
// depend on the directory they are run from.
std::filesystem::path Content() {
    const char* content = std::getenv("KELVAND_CONTENT");
    return content ? content : "content";
}

// Sprite names of every packed atlas (read from the atlas descriptions: decoding the pictures is not needed here).
std::set<std::string> PackedSprites() {
    // A set, so a sprite held by two atlases counts once. A description without "sprites" throws
    // from at() and fails the test.
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Content() / "atlas")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const auto atlas = nlohmann::json::parse(in);
        for (const auto& [name, sprite] : atlas.at("sprites").items())
            names.insert(name);
    }
    return names;
}

TEST(SkeletonContent, EveryBuiltRigLoadsAndShowsOnlyPackedSprites) {
    const auto folder = Content() / "skeleton";
    // A missing folder skips the test, as iterating over it would throw.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no built rigs in " << folder;
    const std::set<std::string> packed = PackedSprites();
    int rigs = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        ++rigs;
        std::shared_ptr<const SkeletonData> rig;
        // ASSERT rather than EXPECT: everything below dereferences rig, which stays null when
        // loading throws.
        ASSERT_NO_THROW(rig = SkeletonData::LoadFile(file.path().string())) << file.path();
        // Gathers the sprites of every attachment, including those no clip or setup pose shows,
        // and reports each missing name once per rig.
        std::set<std::string> shown;
        for (size_t s = 0; s < rig->slots.size(); ++s) {
            const std::string& setup = rig->slots[s].attachment;
            // A slot may start with no attachment; then there is no name to look up.
            if (!setup.empty()) {
                EXPECT_TRUE(rig->FindAttachment(int(s), setup)) << rig->name << " " << setup;
            }
            for (const auto& a : rig->attachments[s])
                shown.insert(a.sprite);
        }
        for (const auto& clip : rig->clips) {
            EXPECT_GT(clip.duration, 0) << rig->name << " " << clip.name;
            for (const auto& tl : clip.slots)
                for (const auto& k : tl.attachment)
                    if (!k.value.empty()) {
                        EXPECT_TRUE(rig->FindAttachment(tl.slot, k.value)) << rig->name << " " << k.value;
                    }
        }
        for (const auto& sprite : shown)
            EXPECT_TRUE(packed.count(sprite)) << rig->name << " " << sprite;
    }
    // Without this count, a folder with no rig in it would pass, since the loop would have checked
    // nothing.
    EXPECT_GT(rigs, 0);
}

TEST(AnimatorContent, EveryBuiltControllerLoads) {
    const auto folder = Content() / "animator";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no built controllers in " << folder;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        // EXPECT lets the loop go on after a failure, so one run names every controller that does
        // not load.
        EXPECT_NO_THROW(AnimatorController::LoadFile(file.path().string())) << file.path();
    }
}

}  // namespace
}  // namespace engine
