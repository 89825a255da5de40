/*
 * Checks the skeleton code without a renderer: a player is stepped by hand and its bone matrices,
 * slot states and signals are compared with values worked out from one small rig. Setting a clip
 * or an attachment changes the player, and Step moves time on, poses the bones and sends events
 * and completions. The last two tests cover rejected rig files and the shared library, which keeps
 * loaded rigs and a list of failed names.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <glm/mat3x3.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/animation/skeleton_library.h"
#include "platform/animation/skeleton_player.h"

namespace engine {
namespace {

// A hip with an arm 10 units to its right; the arm's hand sprite hangs 5 units below the arm bone.
constexpr const char* kRig = R"({
  "name": "smith",
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 40},
    {"name": "arm", "parent": "hip", "x": 10, "scaleX": 2}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "smith_body"},
    {"name": "weapon", "bone": "arm", "attachment": "hammer", "color": "ff0000ff", "blend": "additive"}
  ],
  "attachments": {
    "body": {"smith_body": {}},
    "weapon": {"hammer": {"sprite": "hammer_1", "y": -5}, "hammer_blur": {"rotation": 10}}
  },
  "animations": {
    "strike": {
      "duration": 1,
      "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}, "hip": {"translate": [[0, 0, 0], [1, 4, 0]]}},
      "slots": {"weapon": {"attachment": [[0.3, "hammer_blur"], [0.8, "hammer"]],
                           "color": [[0, "ffffffff"], [1, "ffffff00"]]}},
      "events": [[0.5, "hit"]]
    },
    "idle": {"duration": 2, "bones": {"hip": {"scale": [[0, 1, 1, "stepped"], [1, 1, 2, "stepped"], [2, 1, 1]]}}}
  }
})";

// The third component is 1 so that the matrix's translation applies to the point.
glm::vec2 Point(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 q = m * glm::vec3(p, 1);
    return {q.x, q.y};
}

struct SkeletonTest : ::testing::Test {
    SkeletonPlayer player;
    // Both signals write to one list, so a test also sees the order in which they came.
    std::vector<std::string> heard;
    void SetUp() override {
        player.SetSkeleton(SkeletonData::FromJson(kRig));
        player.onEvent.Add([this](const std::string& e) { heard.push_back("event " + e); });
        player.onComplete.Add([this](const std::string& c) { heard.push_back("done " + c); });
    }
    // Origin of the weapon's picture: bone first, then the attachment's own placement. Slot 1 must
    // be showing an attachment, as the pointer is not checked.
    glm::vec2 Hand() {
        return Point(player.BoneTransform("arm") * PlacementMatrix(player.Slots()[1].attachment->placement), {0, 0});
    }
};

TEST_F(SkeletonTest, SetupPoseChainsParentTransforms) {
    // The root is at 0, the hip 40 above it and the arm 10 to the hip's right.
    EXPECT_EQ(Point(player.BoneTransform("arm"), {0, 0}), glm::vec2(10, 40));
    EXPECT_EQ(Point(player.BoneTransform("arm"), {1, 0}), glm::vec2(12, 40));  // the arm's x scale
    // The offset of -5 is along y, so the arm's x scale of 2 leaves it alone.
    EXPECT_EQ(Hand(), glm::vec2(10, 35));
    EXPECT_EQ(player.Slots()[1].sprite, "hammer_1");
    EXPECT_EQ(player.Slots()[0].sprite, "smith_body");  // an attachment without "sprite" draws its own name
    EXPECT_EQ(player.Slots()[1].color, Color::Rgba8(255, 0, 0));
    EXPECT_EQ(player.Skeleton()->slots[1].blend, BlendMode::Additive);
    // An unknown bone throws, unlike an unknown clip or slot, for which the setters return false.
    EXPECT_THROW(player.BoneTransform("tail"), std::out_of_range);
}

TEST_F(SkeletonTest, ClipKeysAddToTheSetupPoseAndFireEventsAndCompletion) {
    ASSERT_TRUE(player.SetAnimation("strike", false));
    EXPECT_FLOAT_EQ(player.CurrentClipLength(), 1);
    player.Step(0.5f);
    // The hip moved 2 right; the arm turned 45 degrees, so the hand 5 below it swings right and up.
    const glm::vec2 hand = Point(player.BoneTransform("arm"), {0, -5});
    EXPECT_NEAR(hand.x, 12 + 5 * 0.7071f, 1e-4);
    EXPECT_NEAR(hand.y, 40 - 5 * 0.7071f, 1e-4);
    EXPECT_EQ(player.Slots()[1].attachment->name, "hammer_blur");
    // The color track runs from alpha ff to 00, so half way it is 0.5.
    EXPECT_NEAR(player.Slots()[1].color.a, 0.5f, 1e-5);
    EXPECT_EQ(heard, std::vector<std::string>{"event hit"});
    // Reaches 1.1 s, past the end. The key at 0.8 is passed on the way, so the slot is back to
    // "hammer".
    player.Step(0.6f);
    EXPECT_EQ(heard.back(), "done strike");
    EXPECT_TRUE(player.IsComplete());
    EXPECT_EQ(player.Slots()[1].attachment->name, "hammer");  // held at the end
    player.Step(1);
    EXPECT_EQ(heard.size(), 2u);  // a finished clip completes once

    // An unknown clip name is refused and the current clip stays as it was.
    EXPECT_FALSE(player.SetAnimation("dance", true));
    EXPECT_EQ(player.CurrentClipName(), "strike");
}

TEST_F(SkeletonTest, LoopingQueueAndTimeScale) {
    player.SetAnimation("strike", false);
    // Queued, not started: it waits for the strike to end.
    player.AddAnimation("idle", true);
    player.timeScale = 2;
    player.Step(0.6f);  // 1.2 s of clip time: the strike is over and the idle takes over
    EXPECT_EQ(player.CurrentClipName(), "idle");
    player.timeScale = 1;
    player.Step(1.2f);  // stepped key: the hip's y scale jumps to 2 at 1 s
    // The scale is on the hip, and the arm inherits it: one unit up from the arm becomes two.
    EXPECT_EQ(Point(player.BoneTransform("arm"), {0, 1}).y - 40, 2);
    // The idle clip is 2 s long and stands between 1 s and 2 s, so 4 s more cross its end twice,
    // with one completion for each pass.
    player.Step(4);  // two more passes
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "done idle"), 2);
    EXPECT_TRUE(player.CurrentLoops());
    EXPECT_FALSE(player.IsComplete());
}

TEST_F(SkeletonTest, MixFadesFromTheOldClip) {
    player.SetAnimation("strike", true);
    // Stops just short of 1 s, because reaching the end would wrap the looping strike to 0.
    player.Step(1.0f - 1e-4f);  // arm at about 90 degrees
    // The fade time belongs to this pair of clips in this direction, from "strike" to "idle".
    player.SetMix("strike", "idle", 0.5f);
    player.SetAnimation("idle", true);
    player.Step(0.25f);  // half way: the arm is back at about 45 degrees (the strike loops on from 0 underneath)
    const glm::vec2 d = Point(player.BoneTransform("arm"), {1, 0}) - Point(player.BoneTransform("arm"), {0, 0});
    const float angle = std::atan2(d.y, d.x) * 180 / 3.14159265f;
    // The old clip runs on while it fades: 0.9999 + 0.25 wraps to about 0.25, where the strike has
    // the arm at 22.5 degrees. Half way through the fade it counts for half, so the arm is at
    // 11.25.
    EXPECT_NEAR(angle, 0.5f * (0.25f * 90), 0.1f);
    player.Step(0.5f);
    const glm::vec2 e = Point(player.BoneTransform("arm"), {1, 0}) - Point(player.BoneTransform("arm"), {0, 0});
    EXPECT_NEAR(e.y, 0, 1e-5);  // the fade is over: idle alone
}

TEST_F(SkeletonTest, AttachmentsSwapBySlotAndCustomSpritesTakeTheSlotsPlace) {
    EXPECT_TRUE(player.SetAttachment("weapon", "hammer_blur"));
    EXPECT_EQ(player.Slots()[1].attachment->placement.rotation, 10);
    // Empty for the rig's own attachments, which are drawn at their own size.
    EXPECT_EQ(player.Slots()[1].fitTo, "");
    EXPECT_TRUE(player.SetAttachment("weapon", "sword_3"));  // not in the rig: a sprite placed like "hammer"
    EXPECT_EQ(player.Slots()[1].sprite, "sword_3");
    EXPECT_EQ(player.Slots()[1].fitTo, "hammer_1");  // drawn at the height of the rig's own picture
    // The placement comes from the slot's setup attachment, with its offset of -5, and not from
    // "hammer_blur", which was showing just before.
    EXPECT_EQ(Hand(), glm::vec2(10, 35));
    player.SetAnimation("strike", false);
    player.Step(0.5f);
    EXPECT_EQ(player.Slots()[1].sprite, "sword_3");  // the game's choice holds over the clip's keys
    // An empty name is a choice too: it hides the slot, and the attachment pointer is then null.
    EXPECT_TRUE(player.SetAttachment("weapon", ""));
    EXPECT_EQ(player.Slots()[1].attachment, nullptr);
    // Gives the slot back to the clip, without another Step. The clip stands at 0.5, between the
    // keys at 0.3 and 0.8, so "hammer_blur" shows.
    player.ClearAttachment("weapon");
    EXPECT_EQ(player.Slots()[1].attachment->name, "hammer_blur");
    // Only the slot has to exist; an unknown attachment name was accepted above as a sprite.
    EXPECT_FALSE(player.SetAttachment("cape", "red"));
}

TEST(SkeletonData, MalformedRigsAreRejectedWithAReason) {
    // In order: no bones, a parent listed after its child, a slot on an unknown bone, a clip
    // keying an unknown bone, a key without a value, an unknown curve name, a color that is not
    // hex, and JSON that breaks off.
    const char* bad[] = {
        R"({"bones": []})",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"c": {"bones": {"x": {"rotate": [[0, 1]]}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"c": {"bones": {"a": {"rotate": [[0]]}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"c": {"bones": {"a": {"rotate": [[0, 1, "wobbly"]]}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
        R"({"bones": [{"name": "a"})",
    };
    for (const char* j : bad)
        EXPECT_THROW(SkeletonData::FromJson(j), std::runtime_error) << j;
}

TEST(SkeletonLibrary, LoadsOnceAndListsWhatIsMissing) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("skeleton_library_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // library reads it.
    std::ofstream(folder / "smith.json") << kRig;
    std::ofstream(folder / "broken.json") << "{";
    // The library is shared by the whole process; this drops what earlier tests may have left in
    // it.
    SkeletonLibrary::Reset();
    SkeletonLibrary::SetFolder(folder.string());
    auto a = SkeletonLibrary::Find("smith");
    ASSERT_TRUE(a);
    // Equal pointers: the second call hands out the same rig and does not load another.
    EXPECT_EQ(SkeletonLibrary::Find("smith"), a);
    EXPECT_TRUE(SkeletonLibrary::Exists("smith"));
    EXPECT_FALSE(SkeletonLibrary::Exists("ghost"));
    EXPECT_FALSE(SkeletonLibrary::Find("ghost"));
    EXPECT_FALSE(SkeletonLibrary::Find("broken"));
    // Asked for a second time on purpose: the list below must still hold the name once.
    EXPECT_FALSE(SkeletonLibrary::Find("ghost"));
    // Names stand in the order they first failed, and a file that is there but cannot be read
    // counts as missing too.
    EXPECT_EQ(SkeletonLibrary::Missing(), (std::vector<std::string>{"ghost", "broken"}));
    SkeletonLibrary::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
