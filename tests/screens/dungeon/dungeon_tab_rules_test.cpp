// The dungeon tab's small rules: the rank a damage reaches, a damage drawn as number and unit, and the countdown of
// a row whose entries are used up, which ticks each second and gives way to the enter button when they come back.

#include <gtest/gtest.h>

#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/date_time.h"
#include "platform/core/clock.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/dungeon/dungeon_item.h"
#include "screens/dungeon/tab_dungeon_damage.h"
#include "screens/screen_fixture.h"

namespace {

// The ladder rises from 100 to 500, with 500 held twice. A damage of 600 reaches the 500 step and
// gets index 1, the first of the pair, not 2; 499 stays at index 0, and 99 is below every step and
// gives -1.
TEST(DamageLadder, TheRankReachedIsTheFirstOfTheHighestNotAboveTheDamage) {
    RewardData a, b, c;
    a.require_damage = engine::BigInt(100);
    b.require_damage = c.require_damage = engine::BigInt(500);
    const std::vector<const RewardData*> ladder = {&a, &b, &c};
    struct Case {
        int64_t damage;
        int rank;
    };
    for (const Case& k : {Case{600, 1}, Case{500, 1}, Case{499, 0}, Case{99, -1}, Case{0, -1}})
        EXPECT_EQ(TabDungeon_Damage::ReachedRank(ladder, k.damage), k.rank) << k.damage;
    // An empty ladder gives the same -1 as a damage that is too low.
    EXPECT_EQ(TabDungeon_Damage::ReachedRank({}, 1000), -1);
}

TEST(DamageLadder, ADamageIsDrawnAsItsNumberAndItsUnitLetter) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    engine::Object* o = engine::Object::Create("Panel");
    auto* number = engine::Object::Create("Number", o)->AddComponent<engine::Label>();
    auto* unit = engine::Object::Create("Unit", o)->AddComponent<engine::Label>();
    // 12345 is 12.345 thousands, drawn with one decimal as 12.3 and the letter K.
    TabDungeon_Damage::DrawDamage(number, unit, 12345);
    EXPECT_EQ(number->GetText(), "12.3");
    EXPECT_EQ(unit->GetText(), "K");
    // The same labels are used again, so a number below 1000 must also clear the K left by the
    // previous call.
    TabDungeon_Damage::DrawDamage(number, unit, 999);
    EXPECT_EQ(number->GetText(), "999");
    EXPECT_EQ(unit->GetText(), "");
}

TEST(DungeonRow, TheCountdownReadsHoursMinutesAndSeconds) {
    EXPECT_EQ(DungeonItem::Countdown(3 * 3600 + 5 * 60 + 9), "03:05:09");
    // Hours do not roll over into days: 30 hours stay 30.
    EXPECT_EQ(DungeonItem::Countdown(30 * 3600), "30:00:00");
    EXPECT_EQ(DungeonItem::Countdown(-5), "00:00:00") << "a reset already passed";
}

struct DungeonRowClock : screen_test::ScreenTest {};

TEST_F(DungeonRowClock, AUsedUpRowCountsDownEachSecondAndOpensWhenItsEntriesReturn) {
    StartScreens({{Text_UI_Enter, "Enter"}});
    DungeonData cave;
    cave.enter_limit = true;
    cave.enter_limit_num = cave.enter_num = 2;
    // The reset time is kept as text, and is set three seconds ahead of the fixture's clock.
    cave.limit_time = engine::DateTime::FromLocalSeconds(clock.LocalSeconds() + 3).ToString();

    engine::Object* row = engine::Object::Create("DungeonItem");
    auto* item = row->AddComponent<DungeonItem>();
    auto* caption = engine::Object::Create("Label", row)->AddComponent<engine::Label>();
    auto* enter = engine::Object::Create("Enter", row)->AddComponent<engine::Button>();
    // The row is built by hand, so its label and button must be assigned before Init draws into
    // them.
    item->labelButton = caption->GetRef<engine::Label>();
    item->buttonEnter = enter->GetRef<engine::Button>();
    item->Init(cave);
    EXPECT_EQ(caption->GetText(), "00:00:03");
    // Enough frames to pass one second but not two.
    Frames(12);
    EXPECT_EQ(caption->GetText(), "00:00:02") << "a second later, with nothing else touching the row";
    Frames(30);
    EXPECT_FALSE(item->CountingDown());
    EXPECT_EQ(caption->GetText(), "Enter\n2 / 2") << "the entries are back";
    // The row clears the count in the DungeonData given to Init, so that object must outlive the
    // ticking row. With none used, the caption reads 2 left of 2.
    EXPECT_EQ(cave.enter_num, 0);
}

}  // namespace
