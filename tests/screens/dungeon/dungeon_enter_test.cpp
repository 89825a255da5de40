// The dungeon enter popup over the field fixture's world: the refusals, which must come before anything is paid or
// counted, the finite floor picker, the endless layout's levels and portal, and the sweep's first condition; and the
// field's way out through its result popup.

#include <fstream>
#include <functional>
#include <string>

#include "economy/inventory/inven.h"
#include "economy/shop/shop.h"
#include "forge_battle/field/field_fixture.h"
#include "foundation/popups/popup_info.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/dungeon/dungeon_templates.h"
#include "screens/dungeon/dungeon_texts.h"
#include "screens/dungeon/popup_dungeon_enter.h"
#include "screens/dungeon/popup_dungeon_exit.h"

namespace {

using economy_test::Row;
using namespace field_test;

// The id finds the side dungeon through FindDungeon, and the group joins its DungeonData to the
// StageData row of floors pushed beside it. A dungeon whose group matches no row is refused as not
// open yet, which one of the cases uses.
constexpr int kSideId = 2, kSideGroup = 20;
/// The side dungeon's floors 1 to 9 charge this much gold to start from.
constexpr int kPortalCost = 30;
// It lies inside floors 1 to 9, so starting there costs kPortalCost.
constexpr int kPortalFloor = 7;
// This id links the cave's sweep_shop_id to the one entry in the sweep list; an id of 0 means the
// dungeon offers no sweep.
constexpr int kSweepGoods = 40002;

// Extends the field world with priced levels, readable refusal texts and a finite side dungeon
// that has both a portal price and sweep goods. Tests open the popup with Show, click with Press
// and read the answer with Said. Field and Cave look the live rows up on each call, so what the
// popup writes into a dungeon is seen by the checks.
struct DungeonEnter : field_test::FieldTest {
    void SetUp() override {
        FieldTest::SetUp();
        Global::T_Max_Have_Rune_Triangle = Global::T_Max_Have_Rune_Square = 10;
        // Every dungeon level costs 5 gold and every portal level 7, except from level 50 on: 500 and 700.
        std::vector<std::vector<std::string>> prices;
        // This makes 51 rows, levels 0 to 50. The last one has prices of its own, so a test can
        // tell that a level past the table's end was priced from row 50 and not from an ordinary
        // row.
        for (int level = 0; level <= 50; ++level)
            prices.push_back(
                Row(8, {{2, "1"}, {4, level == 50 ? "500" : "5"}, {5, "1"}, {7, level == 50 ? "700" : "7"}}));
        WriteTable("Dungeon_Reinforce", prices);
        // Each message has its own wording, so comparing Said with a string shows which refusal
        // appeared and not merely that one did.
        WriteTextTable({{Text_UI_EnterLimit, "no entries left"},
                        {Text_UI_LackInvenDesc, "the rune bag is full"},
                        {Text_UI_SweepCondition, "clear it first"},
                        {Text_UI_NoMoney, "not enough"},
                        {Text_Dungeon_PortalLimit, "portal at its limit"},
                        {Text_UI_StoreReview, "enjoying the game?"},
                        {Text_Dungeon_NoFloors, "not open yet"}});
        engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
        RegisterSharedPopupTemplates();
        RegisterDungeonTemplates();

        StageData side = Floors(kSideGroup, 1, 9, kSlime);
        side.portal_cost_type = MoneyType::Gold;
        side.portal_cost = kPortalCost;
        DataManager::stage.dungeonStages.push_back(side);
        DungeonData cave;
        cave.id = kSideId;
        cave.type = DungeonType::Finite;
        cave.stage_group_id = kSideGroup;
        cave.highStage = 9;
        cave.portalStage = kPortalFloor;
        cave.sweep_shop_id = kSweepGoods;
        ShopData sweep;
        sweep.id = kSweepGoods;
        sweep.cost_type = MoneyType::Ruby;
        sweep.cost = 5;
        DataManager::shop.sweepList.list = {sweep};
        DataManager::dungeon.dungeons.list.push_back(cave);
        // Enough for the portal price of 30 or one dungeon level at 500, so a test that wants a
        // refusal over money has to lower it first.
        Gold().Set(engine::BigInt(1000));
        Frames(1);
    }
    DungeonData& Field() { return DataManager::dungeon.FindDungeon(Dungeon::kFieldDungeonId); }
    DungeonData& Cave() { return DataManager::dungeon.FindDungeon(kSideId); }
    // The dungeon is passed by reference and must be arranged before the call. The two frames give
    // the new popup time to start before a test presses anything on it.
    PopupDungeonEnter* Show(DungeonData& d) {
        PopupDungeonEnter* popup = ui->ShowDungeonEnterPopup(d);
        Frames(2);
        return popup;
    }
    /// The text of the newest message or toast open, or "" when none is.
    std::string Said() {
        // Later children overwrite earlier ones, so the last match in child order wins. Destroyed
        // and inactive objects are skipped, otherwise a message already dismissed could still be
        // taken for the answer.
        std::string said;
        for (engine::Object* o : uiRoot->Children()) {
            if (o->Destroyed() || !o->ActiveSelf()) continue;
            if (auto* m = o->GetComponent<PopupMessage>(); m && m->labelDesc)
                said = std::string(m->labelDesc->GetText());
            if (auto* t = o->GetComponent<PopupInfo>(); t && t->labelDesc) said = std::string(t->labelDesc->GetText());
        }
        return said;
    }
    // Invokes the click handlers directly, without pointer input. A failed ASSERT_TRUE returns
    // from this helper only: the test is marked as failed but carries on after the call.
    static void Press(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }
};

TEST_F(DungeonEnter, EveryRefusalComesBeforeAnythingIsPaidOrCounted) {
    struct Case {
        const char* why;
        int dungeon;
        // Receives the live dungeon, though a case may change a global or the gold instead; the
        // end of the loop has to put back whatever it touches.
        std::function<void(DungeonData&)> arrange;
        std::string said;
    };
    // The refusals cover entries, bag space, floors and money. The money case holds 29 gold
    // against a price of 30, so it fails by a single coin.
    const Case cases[] = {
        {"no entries left", kSideId,
         [](DungeonData& d) {
             // Two of two entries are used, which is the exact boundary at which the next one must
             // be refused.
             d.enter_limit = true;
             d.enter_limit_num = d.enter_num = 2;
         },
         "no entries left"},
        {"the rune bag full", Dungeon::kFieldDungeonId, [](DungeonData&) { Global::T_Max_Have_Rune_Square = 0; },
         "the rune bag is full"},
        {"a dungeon with no rows", kSideId, [](DungeonData& d) { d.stage_group_id = 999; }, "not open yet"},
        {"a start it cannot pay for", kSideId, [this](DungeonData&) { Gold().Set(engine::BigInt(kPortalCost - 1)); },
         "not enough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DungeonData& d = DataManager::dungeon.FindDungeon(c.dungeon);
        // Copied before arrange runs, so that assigning it back at the end of the loop undoes the
        // case.
        const DungeonData original = d;
        c.arrange(d);
        // Taken after arrange, because arrange itself may change the counters or the gold. Only
        // changes made by the popup then show up as differences.
        const DungeonData before = d;
        const engine::BigInt gold = Gold().Get();
        PopupDungeonEnter* popup = Show(d);
        ASSERT_NE(popup, nullptr);
        Press(popup->buttonEnter);
        Frames(2);
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(Gold().Get(), gold);
        EXPECT_EQ(d.enter_num, before.enter_num);
        EXPECT_EQ(d.enter_num_record, before.enter_num_record);
        EXPECT_EQ(d.limit_time, before.limit_time);
        // Still being in town shows that the refused press did not start a run.
        EXPECT_EQ(GameSceneManager::ActiveScene, GameSceneManager::Scene::TOWN);
        EXPECT_NE(popup->state, BasePopup::STATE::CLOSE) << "the popup stays for another try";
        // Message popups go as well as the enter popup; one left open could be read by Said in the
        // next case.
        for (engine::Object* o : uiRoot->Children())
            if (o->GetComponent<BasePopup>()) engine::Object::Destroy(o);  // a clear screen for the next case
        Frames(1);
        // The dungeon, the rune limit and the gold are everything the cases alter. A new case that
        // changes other state needs its reset here too, or it will leak into the cases after it.
        d = original;
        Global::T_Max_Have_Rune_Square = 10;
        Gold().Set(engine::BigInt(1000));
    }
}

// One press takes 30 of the 1000 gold, leaving 970, and counts one entry. A second charge would
// leave 940.
TEST_F(DungeonEnter, AFiniteDungeonStartsFromItsPortalFloorForThatFloorsPriceOnce) {
    PopupDungeonEnter* popup = Show(Cave());
    Press(popup->buttonEnter);
    Frames(2);
    EXPECT_EQ(Gold().Get(), engine::BigInt(1000 - kPortalCost));
    EXPECT_EQ(Cave().enter_num, 1);
    // A closed popup may already be gone: look for one still open instead of asking the old pointer.
    bool stillOpen = false;
    for (engine::Object* o : uiRoot->Children())
        if (auto* open = o->GetComponent<PopupDungeonEnter>())
            stillOpen = stillOpen || open->state != BasePopup::STATE::CLOSE;
    EXPECT_FALSE(stillOpen);
}

TEST_F(DungeonEnter, TheFieldsLevelPickerKeepsBetweenTheFirstLevelAndTheNextUncleared) {
    // Levels 1 to 4 have rows; level 2 is the best cleared, so the picker offers 1 to 3.
    for (int level = 2; level <= 4; ++level) {
        // The copies differ only in sub_group, which is the level they belong to, so the chosen
        // level can be recognised later from the floor's data.
        StageData row = Floors(kNormalGroup, 1, 4, kSlime);
        row.sub_group = level;
        DataManager::stage.dungeonStages.push_back(row);
    }
    Field().highStage = 2;
    PopupDungeonEnter* popup = Show(Field());
    ASSERT_EQ(popup->GetObject().Name(), PopupDungeonEnter::kFinite);
    // One above the best cleared level, 2 + 1 = 3, although level 4 has rows too.
    EXPECT_EQ(popup->highStage, 3);
    // Within a range of 1 to 3, two presses are enough to reach the bottom from anywhere; the
    // third shows that the level does not fall below 1.
    for (int i = 0; i < 3; ++i)
        Press(popup->buttonPortalMinus);
    EXPECT_EQ(Field().portalStage, 1);
    EXPECT_EQ(popup->labelPortalLevel->GetText(), "1");
    // From 1, two presses reach 3 and the other three must change nothing.
    for (int i = 0; i < 5; ++i)
        Press(popup->buttonPortalPlus);
    EXPECT_EQ(Field().portalStage, 3);
    Press(popup->buttonEnter);
    Frames(3);
    EXPECT_EQ(GameSceneManager::ActiveScene, GameSceneManager::Scene::GAME);
    EXPECT_EQ(Floor().data->sub_group, 3) << "the run plays the chosen level's rows";
    // Floors count from 0 here, so the run begins on the first floor of level 3.
    EXPECT_EQ(Floor().stageNum, 0);
}

/// The field dungeon as an endless one, read from a dungeon table that has such a row.
struct EndlessEnter : DungeonEnter {
    void SetUp() override {
        DungeonEnter::SetUp();
        WriteTable("Dungeon", {Row(35, {{0, "1"},
                                        {1, std::to_string(int(DungeonType::Infinite))},
                                        {4, "7"},
                                        {8, std::to_string(kNormalGroup)},
                                        {9, std::to_string(kBossGroup)},
                                        {10, "5"},
                                        {11, "10"}}),
                               Row(35, {{0, "2"}, {1, "2"}, {4, "8"}, {13, std::to_string(kSideGroup)}}),
                               Row(35, {{0, "3"}}), Row(35, {{0, "4"}})});
        DataManager::dungeon.LoadData();
        // Looked up after LoadData, so the reference belongs to the list as it stands after the
        // reload.
        DungeonData& d = Field();
        // A fatal failure in SetUp also skips the test body, so no test runs on a row that was
        // read differently from what it assumes.
        ASSERT_EQ(d.type, DungeonType::Infinite);
        ASSERT_EQ(d.elevator_able_stage, 10);
        d.highStage = 30;
        // One press raises either level by one, as in 73 to 74 and 12 to 13 below.
        Global::T_Dungeon_Increase = Global::T_Portal_Increase = 1;
    }
};

TEST_F(EndlessEnter, ThePortalStartsTheRunOnItsFloorOnceSwitchedOn) {
    // Both levels are equal, so the portal is at the highest floor allowed without extra reach.
    DataManager::inven.LevelDungeon = DataManager::inven.LevelPortal = 20;
    PopupDungeonEnter* popup = Show(Field());
    ASSERT_EQ(popup->GetObject().Name(), PopupDungeonEnter::kInfinite);
    EXPECT_TRUE(popup->Option->ActiveSelf());
    EXPECT_EQ(popup->selectFloor, 1) << "the switch starts off";
    Press(popup->buttonContinue);
    EXPECT_TRUE(Field().isContinue);
    EXPECT_EQ(popup->selectFloor, 20);
    Press(popup->buttonEnter);
    Frames(3);
    // The popup counts floors from 1 while the run counts from 0, so selected floor 20 becomes
    // index 19 in both places.
    EXPECT_EQ(DataManager::spirit.currentStage, 19);
    EXPECT_EQ(Floor().stageNum, 19);
    EXPECT_EQ(Field().enter_num, 1);
}

TEST_F(EndlessEnter, LevelsArePricedFromTheirRowAndThePortalStaysWithinReach) {
    Inven& inven = DataManager::inven;
    inven.LevelDungeon = 73;  // beyond the table: its last row's price
    inven.LevelPortal = 12;
    PopupDungeonEnter* popup = Show(Field());
    EXPECT_EQ(popup->dungeonCost, 500);
    Press(popup->buttonDungeon);
    EXPECT_EQ(inven.LevelDungeon, 74);
    // 1000 less the last row's 500 leaves 500.
    EXPECT_EQ(Gold().Get(), engine::BigInt(500));

    inven.LevelDungeon = 12;
    // The level was written straight into the inventory, so the popup must be refreshed before its
    // button is pressed.
    popup->UpdateInfo();
    Press(popup->buttonPortal);
    EXPECT_EQ(Said(), "portal at its limit") << "not above the dungeon level";
    EXPECT_EQ(inven.LevelPortal, 12);
    EXPECT_EQ(Gold().Get(), engine::BigInt(500));
    // The portal may now stand one level above the dungeon's: with the dungeon at 12, the press
    // takes it from 12 to 13 for 7 gold, 500 - 7 = 493.
    Global::T_Portal_Max_Reinforce = 1;
    popup->UpdateInfo();
    Press(popup->buttonPortal);
    EXPECT_EQ(inven.LevelPortal, 13);
    EXPECT_EQ(Gold().Get(), engine::BigInt(493));
}

TEST_F(DungeonEnter, ADungeonNeverClearedCannotBeSwept) {
    Cave().highStage = 0;
    // Far more than the sweep's price of 5, so the refusal can only come from the missing clear.
    DataManager::inven.GetMoney(MoneyType::Ruby).Set(engine::BigInt(100));
    PopupDungeonEnter* popup = Show(Cave());
    Press(popup->buttonSweep);
    Frames(2);
    EXPECT_EQ(Said(), "clear it first");
    EXPECT_EQ(Cave().enter_num, 0);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), engine::BigInt(100));
}

TEST_F(DungeonEnter, OnlyADungeonWithSweepGoodsOffersASweep) {
    PopupDungeonEnter* cave = Show(Cave());
    EXPECT_TRUE(cave->buttonSweep->GetObject().ActiveSelf());
    // The second popup is opened on the same dungeon after its goods are removed, so the two
    // differ in nothing but the sweep.
    Cave().sweep_shop_id = 0;
    PopupDungeonEnter* plain = Show(Cave());
    EXPECT_FALSE(plain->buttonSweep->GetObject().ActiveSelf());
    EXPECT_EQ(plain->buttonEnter->GetObject().localPosition.x, 0) << "the entry takes the middle";
}

TEST_F(DungeonEnter, TheBossClearThatFirstReachesTheReviewLevelAsksOnceOnTheWayBackToTown) {
    Global::T_User_Rating_Popup_Condition_Slime_Dungeon_Clear_Stage = 1;
    // Enters at the boss floor, strikes every monster with a blow meant to kill, then runs 90
    // frames so that the run can end and its result popup open.
    auto clearBossFloor = [this] {
        Enter(4);
        for (BaseCreature* king : Monsters())
            king->Hit(100000);
        Frames(90);
    };
    clearBossFloor();
    EXPECT_EQ(Field().highStage, 1);
    // The clear only raises this flag. The question itself waits until the player is back in town,
    // and showing it lowers the flag again.
    EXPECT_TRUE(ui->showRatingPopup);
    PopupDungeonExit* result = nullptr;
    for (engine::Object* o : uiRoot->Children())
        if (auto* p = o->GetComponent<PopupDungeonExit>(); p && !o->Destroyed()) result = p;
    ASSERT_NE(result, nullptr) << "the boss floor ends the run";
    result->ClickExit();
    Frames(3);
    EXPECT_EQ(GameSceneManager::ActiveScene, GameSceneManager::Scene::TOWN);
    EXPECT_EQ(Said(), "enjoying the game?");
    EXPECT_FALSE(ui->showRatingPopup);

    // The best level is already 1, so this clear reaches nothing new and must not raise the flag a
    // second time.
    clearBossFloor();  // the same level again
    EXPECT_FALSE(ui->showRatingPopup);
}

}  // namespace
