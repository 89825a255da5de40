/*
 * Checks how the character preview picks its pictures, when it rebuilds its body and in what order
 * its layers draw. The first test calls the static picture lookup alone. The others share a
 * fixture that builds one preview in a world run by a manual clock, hand it gear through Init and
 * let time pass through Frames. They need a content folder named by an environment variable and
 * are skipped without it.
 */
#include "screens/character/character_item.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "economy/characters/character.h"
#include "economy/items/item_data.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_library.h"
#include "platform/core/clock.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/widget.h"
#include "screens/character/character_item_layout.h"

namespace {

// A frame count of 0 makes a still item; a positive count makes an animated one.
ItemPtr Gear(const std::string& picture, int frames) {
    auto item = std::make_shared<ItemData>();
    item->imageName = picture;
    item->isAni = frames > 0;
    item->AniFrameCount = frames;
    return item;
}

TEST(CharacterItemPicture, AnAnimatedItemWrapsItsFrameAndAStillOneStaysOnItsOnlyPicture) {
    struct Case {
        int frames, frameBefore;
        const char* picture;
        int frameAfter;
    };
    // The frame is passed by reference and corrected as well as read. With 3 frames, 7 becomes 0
    // and not 7 % 3 = 1, so an overrun restarts the cycle. A still item drops any frame to 0 and
    // gets no number after its name.
    for (const Case& c :
         {Case{0, 3, "blade", 0}, Case{3, 1, "blade_1", 1}, Case{3, 3, "blade_0", 0}, Case{3, 7, "blade_0", 0}}) {
        int frame = c.frameBefore;
        EXPECT_EQ(CharacterItem::GetImageName(*Gear("blade", c.frames), frame), c.picture) << c.frameBefore;
        EXPECT_EQ(frame, c.frameAfter);
    }
}

struct CharacterItemTest : ::testing::Test {
    engine::ManualClock clock{0};
    engine::World world{clock};
    CharacterItem* item = nullptr;
    Character hero;

    void SetUp() override {
        const char* content = std::getenv("KELVAND_CONTENT");
        // Skipping here returns before the preview is built and the test body does not run, but
        // TearDown still does, with item left null.
        if (!content) GTEST_SKIP() << "needs the built rigs";
        engine::SkeletonLibrary::SetFolder(std::string(content) + "/skeleton");
        item = BuildCharacterPreview(engine::Object::Create("Screen"), "Preview", {200, 240});
        hero.characterData.type = CharacterType::Adventurer;
        hero.characterData.image = "hero_squire";
        hero.weapon = Gear("weapon_a", 0);
        hero.shield = Gear("shield_a", 0);
    }
    void TearDown() override { engine::SkeletonLibrary::Reset(); }
    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
};

TEST_F(CharacterItemTest, TheSameLookIsNotRebuiltAndALookWithoutACapeHidesTheBackLayer) {
    item->Init(hero);
    item->Init(hero);
    EXPECT_EQ(item->BodyBuilds(), 1);
    EXPECT_FALSE(item->skeletonBack->GetObject().ActiveSelf());

    auto costume = Gear("hero_champion", 0);
    // The null weapon and shield mean no override; only the costume changes the look, which costs
    // one more build.
    item->Init(hero, nullptr, nullptr, costume);
    EXPECT_EQ(item->LookName(), "hero_champion");
    EXPECT_EQ(item->BodyBuilds(), 2);
    EXPECT_TRUE(item->skeletonBack->GetObject().ActiveSelf());
}

TEST_F(CharacterItemTest, OverridesReplaceTheWornGearAndAnAnimatedWeaponStepsEveryTenthOfASecond) {
    auto animated = Gear("weapon_fire", 3);
    item->Init(hero, animated);
    EXPECT_EQ(item->weapon, animated);
    EXPECT_EQ(item->shield, hero.shield);
    EXPECT_TRUE(item->weapon_ani);
    EXPECT_FALSE(item->shield_ani);

    // Frames 1, 2, then back to 0: one step each time the timer reaches a tenth of a second.
    int seen[3];
    for (int& frame : seen) {
        // Two frames of 0.05 add up to one tenth, so each reading is one step after the last.
        Frames(2, 0.05);
        frame = item->weapon_frame;
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(item->shield_frame, 0);
}

TEST_F(CharacterItemTest, ARowShowsItsBareLookAndTheFiguresDrawJustAboveTheirBackground) {
    CharacterData row;
    row.image = "hero_champion";
    // A bare row carries no gear, so no weapon is set and none waits to be attached.
    item->Init(row);
    EXPECT_EQ(item->weapon, nullptr);
    EXPECT_FALSE(item->waitingWeaponAttach);

    Frames(1, 0.02);  // the preview binds to its background when it starts
    item->background->onDrawn.Invoke(3000);
    EXPECT_EQ(item->skeletonBack->renderQueue, 3001);
    EXPECT_EQ(item->skeletonWeapon->renderQueue, 3002);
    EXPECT_EQ(item->skeletonCharacter->renderQueue, 3003);
    EXPECT_EQ(item->skeletonShield->renderQueue, 3004);
}

}  // namespace
