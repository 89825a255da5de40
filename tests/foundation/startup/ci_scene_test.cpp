/*
 * Checks how CiScene moves title figures from their greeting clips to the idle loop. The fixture
 * builds rigs from an in-memory skeleton and steps a manual clock together with a world. The test
 * hands the scene references to the rigs, runs to just short of the first greeting's end and then
 * past it, and reads back the clip on each rig.
 */
#include "foundation/startup/ci_scene.h"

#include <gtest/gtest.h>

#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

// One bone, and three clips: a short and a long greeting, and the idle loop.
constexpr const char* kRig = R"({
  "name": "figure",
  "bones": [{"name": "root"}],
  "slots": [],
  "attachments": {},
  "animations": {"wave": {"duration": 1, "bones": {"root": {"translate": [[0, 0, 0], [1, 0, 10]]}}},
                 "bow": {"duration": 3, "bones": {"root": {"translate": [[0, 0, 0], [3, 0, 10]]}}},
                 "idle": {"duration": 0.5, "bones": {"root": {"translate": [[0, 0, 0], [0.5, 0, 1]]}}}}
})";

struct TitleFigures : ::testing::Test {
    // The world is built from the clock, so the clock has to be declared first: members are
    // initialised in declaration order.
    engine::ManualClock clock{0};
    engine::World world{clock};
    engine::SkeletonAnimation* Figure(const char* greeting) {
        auto* rig = engine::Object::Create("Figure")->AddComponent<engine::SkeletonAnimation>();
        if (greeting) {
            rig->SetSkeleton(engine::SkeletonData::FromJson(kRig));
            rig->SetAnimation(greeting, false);
        }
        return rig;
    }
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, since the product may land just
        // under a whole number: 0.9 s gives 45 frames, 0.2 s gives 10.
        for (int i = 0; i < int(seconds * 50 + 0.5); ++i) {
            clock.Advance(0.02);
            world.Frame(0.02);
        }
    }
    void TearDown() override { engine::Log::SetConsoleOutput(true); }
};

TEST_F(TitleFigures, AllIdleOnceTheFirstGreetingHasEnded) {
    engine::SkeletonAnimation* first = Figure("wave");
    engine::SkeletonAnimation* second = Figure("bow");
    engine::SkeletonAnimation* bare = Figure(nullptr);  // a figure whose rig did not load is left alone
    auto* scene = engine::Object::Create("Panel")->AddComponent<CiScene>();
    scene->titleAnimations = {first->GetRef<engine::SkeletonAnimation>(), second->GetRef<engine::SkeletonAnimation>(),
                              bare->GetRef<engine::SkeletonAnimation>()};
    // This stops at 0.9 s, before the one-second wave ends; the next run reaches 1.1 s, past wave
    // but well inside the three-second bow.
    Run(0.9);
    EXPECT_EQ(first->CurrentClipName(), "wave");
    EXPECT_EQ(second->CurrentClipName(), "bow");
    Run(0.2);
    EXPECT_EQ(first->CurrentClipName(), "idle");
    EXPECT_TRUE(first->CurrentLoops());
    EXPECT_EQ(second->CurrentClipName(), "idle");  // cut short: the first figure sets the pace
    EXPECT_EQ(bare->CurrentClipName(), "");
}

}  // namespace
