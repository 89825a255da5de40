// Where an achievement's shortcut takes the player, over the whole town: the tab it brings to the front, the popup
// it opens, and the inventory's request when it opens the inventory.

#include <functional>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/item.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/popups/base_popup.h"
#include "platform/core/object.h"
#include "screens/achieve/achieve_item.h"
#include "screens/character/tab_character.h"
#include "screens/character/tab_character_pages.h"
#include "screens/delivery/quest_tabs_fixture.h"
#include "screens/delivery/tab_delivery.h"
#include "screens/dungeon/popup_dungeon_enter.h"
#include "screens/inventory/popup_inven.h"
#include "screens/skill/tab_skill.h"

namespace {

using economy_test::ItemRow;
using C = AchieveCategory;

// The hero wears sword 101, shield 111 and ring 121 and also owns sword 102; 131 is an artifact, 151 delivery goods.
constexpr int kWorn = 101, kSpare = 102, kShield = 111, kRing = 121, kArtifact = 131, kGoods = 151;
constexpr int kSpiritSkill = 7002;

// Tests hand a made-up row straight to AchieveItem::AchieveShortcut, so the achievement list stays
// empty unless a test needs a quest as a lock. SetUp goes from tables to loaded data to the open
// town, since each stage builds on the one before.
struct AchieveShortcut : quest_test::QuestTabs {
    void SetUp() override {
        QuestTabs::SetUp();
        // The id is also passed as the fourth argument; column 2 takes the category, and column 8
        // takes 2 for a worn piece or 1 for one merely owned.
        auto owned = [](int id, int kind, int category, bool worn) {
            return ItemRow(id, kind, 1, id, {{2, std::to_string(category)}, {8, worn ? "2" : "1"}});
        };
        WriteItems({owned(kWorn, 1, 1, true), owned(kSpare, 1, 1, false), owned(kShield, 2, 4, true),
                    owned(kRing, 3, 7, true), owned(kArtifact, 4, 10, true), owned(kGoods, 5, 11, true)});
        WriteSkills({SkillRow(7001, 7001, 1), SkillRow(kSpiritSkill, kSpiritSkill, 3)},
                    {EffectRow(7001, 0, 0, 0), EffectRow(kSpiritSkill, 0, 0, 0)},
                    {{"1", "1", "7001"}, {"2", "3", std::to_string(kSpiritSkill)}});
        // The tables have to be written before this call, and the inventory loaded before the ring
        // is looked up in it below.
        LoadItemTables();
        DataManager::TChar.LoadData();
        DataManager::inven.LoadData();
        DataManager::character.LoadData(DataManager::CHARACTER_DATA_KEY, SkillTarget::Character);
        DataManager::spirit.LoadData(DataManager::SPIRIT_DATA_KEY, SkillTarget::Spirit);
        DataManager::character.EquipItem(DataManager::inven.FindItemData(kRing));
        quest_test::SetAchievements({});
        OpenTown(&TownManager::tabAchieve);
    }
    void TearDown() override {
        // The request is static and outlives the town, so a leftover selection would reach the
        // next test.
        PopupInven::ResetRequest();
        QuestTabs::TearDown();
    }
    void CloseEveryPopup() {
        // A popup that is already closed can still be a child here and is passed over. The ten
        // frames afterwards give the closing time to run before the next case looks at the popups.
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (auto* p = o->GetComponent<BasePopup>(); p && p->state != BasePopup::STATE::CLOSE) p->Close();
        Frames(10);
    }
    /// The one town tab in front.
    Tab* Front() {
        // The reinforce tab can be active behind another one, so a different active tab takes
        // precedence and the forge counts as the front when no other is active.
        Tab* front = nullptr;
        for (Tab* t : town->TabsInOrder())
            if (t && t->GetObject().ActiveSelf() && t != town->tabReinforce.TryGet()) front = t;
        return front ? front : town->tabReinforce.TryGet();
    }
    template <class T>
    T& TabAs(engine::Ref<Tab> TownManager::*tab) {
        // The pointer to member selects the town's tab. Casting to a reference makes a wrong type
        // throw std::bad_cast instead of giving null.
        return dynamic_cast<T&>(*(town->*tab).Get());
    }
};

// The defaults describe a row with no particular target. A stage has no parameter here, so the
// dungeon test fills in targetStageId afterwards.
AchieveData Row(C category, ItemKind kind = ItemKind::NONE, int item = 0, int skill = 0) {
    AchieveData row = quest_test::Quest(1, AchieveType::Quest, category, 10);
    row.targetItemType = kind;
    row.targetItemId = item;
    row.targetSkillId = skill;
    return row;
}

TEST_F(AchieveShortcut, EachKindLeadsToItsTabAndPopup) {
    struct Case {
        const char* what;
        AchieveData row;
        engine::Ref<Tab> TownManager::*tab;
        const char* popup;  // null: none opens
    };
    // Where tabAchieve is expected, the shortcut leaves the player on the starting tab and opens a
    // popup over it. The two sword-level rows differ in what the hero wears: 101 leads to the
    // forge alone, 102 also opens the inventory.
    const Case cases[] = {
        {"a worn sword's level: the forge already has it", Row(C::ItemLevel, ItemKind::WEAPON, kWorn),
         &TownManager::tabReinforce, nullptr},
        {"a spare sword's level", Row(C::ItemLevel, ItemKind::WEAPON, kSpare), &TownManager::tabReinforce,
         PopupInven::kName},
        {"an artifact's rank", Row(C::ItemRank, ItemKind::ARTIFACT, kArtifact), &TownManager::tabArtifact, nullptr},
        {"goods' level", Row(C::ItemLevel, ItemKind::DELIVERY, kGoods), &TownManager::tabDelivery, nullptr},
        {"monsters", Row(C::NormalMonster), &TownManager::tabReinforce, nullptr},
        {"a stage", Row(C::FieldClear), &TownManager::tabAchieve, "Panel_MoveStage"},
        {"shields owned", Row(C::AchieveItemType, ItemKind::SHIELD), &TownManager::tabAchieve, PopupInven::kName},
        {"rings owned", Row(C::AchieveItemType, ItemKind::ACC), &TownManager::tabAchieve, PopupInven::kName},
        {"the hero's level", Row(C::AchieveLevel), &TownManager::tabCharacter, nullptr},
        {"the hero's form", Row(C::AchieveRank), &TownManager::tabCharacter, "Panel_Evolution"},
        {"a spirit skill's level", Row(C::AchieveSkillLevel, ItemKind::NONE, 0, kSpiritSkill), &TownManager::tabSkill,
         nullptr},
        {"a table sword", Row(C::AchieveItem, ItemKind::WEAPON, kSpare), &TownManager::tabAchieve, PopupInven::kName},
        {"deliveries", Row(C::Delivery), &TownManager::tabDelivery, nullptr},
        {"the hero's gear", Row(C::CharacterEquipItem), &TownManager::tabReinforce, nullptr},
        {"the spirit's gear", Row(C::SpiritEquipItem), &TownManager::tabCharacter, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the achievement tab; otherwise a case that expects no change of
        // tab would see the one left by the case before.
        town->OnClickTabAchieve();
        AchieveItem::AchieveShortcut(c.row);
        Frames(3);
        EXPECT_EQ(Front(), (town->*c.tab).TryGet());
        // The three popups are each asked about, so an unexpected one fails too. The null test
        // comes first because a string_view must not be made from null, and the string_view makes
        // == compare text instead of addresses.
        for (const char* popup : {PopupInven::kName, "Panel_MoveStage", "Panel_Evolution"})
            EXPECT_EQ(PopupOpen(popup), c.popup && std::string_view(c.popup) == popup) << popup;
        CloseEveryPopup();
    }
}

TEST_F(AchieveShortcut, TheInventoryOpensOnThePieceTheRowIsAbout) {
    struct Case {
        const char* what;
        AchieveData row;
        InvenType type;
        ItemKind tab;
        ItemCategory category;
        int selected;
    };
    // The spare sword appears twice: a level row asks for the Reinforce inventory, an item row for
    // the Character one. The rows by kind name no id, so the expected piece is the worn one from
    // SetUp: 111 for shields, 121 for rings.
    const Case cases[] = {
        {"a spare sword's level", Row(C::ItemLevel, ItemKind::WEAPON, kSpare), InvenType::Reinforce, ItemKind::WEAPON,
         ItemCategory::None, kSpare},
        {"shields owned: the worn one", Row(C::AchieveItemType, ItemKind::SHIELD), InvenType::Reinforce,
         ItemKind::SHIELD, ItemCategory::None, kShield},
        {"rings owned: the worn one", Row(C::AchieveItemType, ItemKind::ACC), InvenType::Character, ItemKind::ACC,
         ItemCategory::Ring, kRing},
        {"a table sword", Row(C::AchieveItem, ItemKind::WEAPON, kSpare), InvenType::Character, ItemKind::WEAPON,
         ItemCategory::None, kSpare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fields are static, so without this a shortcut that sets nothing could pass on the
        // values of the case before.
        PopupInven::ResetRequest();
        AchieveItem::AchieveShortcut(c.row);
        Frames(3);
        EXPECT_EQ(PopupInven::type, c.type);
        EXPECT_EQ(PopupInven::tab, c.tab);
        EXPECT_EQ(PopupInven::category, c.category);
        EXPECT_EQ(PopupInven::targetType, MainSkillType::Character);
        // An assertion and not an expectation, because the next line dereferences the pointer.
        ASSERT_NE(PopupInven::selectItemData, nullptr);
        EXPECT_EQ(PopupInven::selectItemData->id, c.selected);
        CloseEveryPopup();
    }
}

TEST_F(AchieveShortcut, SkillAndCharacterRowsTurnToTheirPages) {
    // The page fields are read right after each shortcut, with no frames in between, so the change
    // has to happen within the call.
    auto& skills = TabAs<TabSkill>(&TownManager::tabSkill);
    auto& characters = TabAs<TabCharacter>(&TownManager::tabCharacter);

    AchieveItem::AchieveShortcut(Row(C::AchieveSkillLevel, ItemKind::NONE, 0, kSpiritSkill));
    EXPECT_EQ(skills.tabType, MainSkillType::Spirit);
    AchieveItem::AchieveShortcut(Row(C::CharacterStat));
    EXPECT_EQ(skills.tabType, MainSkillType::Character);
    AchieveItem::AchieveShortcut(Row(C::SpiritStat));
    EXPECT_EQ(skills.tabType, MainSkillType::Spirit);
    // Spirit is still set from the step before, so this shows that an unknown skill leaves the
    // page alone.
    AchieveItem::AchieveShortcut(Row(C::AchieveSkillLevel, ItemKind::NONE, 0, 99));  // no main skill has it
    EXPECT_EQ(skills.tabType, MainSkillType::Spirit);

    // The hero's gear: the forge in front, and the character tab set behind it on the hero's first slot page.
    characters.ChangeTab(MainSkillType::Spirit);
    // Tab and page are both moved off their expected values, to Spirit and 1, so the checks for
    // Character and 0 need the shortcut to set both.
    characters.character->pageNum = 1;
    AchieveItem::AchieveShortcut(Row(C::CharacterEquipItem));
    EXPECT_EQ(characters.tabType, MainSkillType::Character);
    EXPECT_EQ(characters.character->pageNum, 0);
}

TEST_F(AchieveShortcut, DungeonRowsOpenTheEnterPopupOfTheirDungeon) {
    // The group ids are what a row's targetStageId is matched against: 42 finds dungeon 1 through
    // its boss group, 60 finds dungeon 3 through its stage group.
    auto dungeon = [](int id, DungeonType type, int group, int normal, int boss) {
        DungeonData d;
        d.id = id;
        d.type = type;
        d.stage_group_id = group;
        d.normal_stage_group_id = normal;
        d.boss_stage_group_id = boss;
        return d;
    };
    // The enter popup shows the prices of the dungeon and portal levels.
    WriteTable("Dungeon_Reinforce",
               std::vector<std::vector<std::string>>(51, {"0", "0", "1", "0", "5", "1", "0", "7"}));
    // Dungeon 1 is finite and comes first, so a level or portal row that lands on 2 has skipped it
    // in favour of the first infinite one.
    DataManager::dungeon.dungeons.list = {
        dungeon(1, DungeonType::Finite, 40, 41, 42), dungeon(2, DungeonType::Infinite, 50, 0, 0),
        dungeon(3, DungeonType::Infinite, 60, 0, 0), dungeon(4, DungeonType::Finite, 70, 0, 0)};
    // The fourth opens with a quest not yet done: its shortcut says so, as the dungeon's own button does.
    quest_test::SetAchievements({quest_test::Quest(9, AchieveType::Quest, C::NormalMonster, 10)});
    DataManager::dungeon.dungeons.list[3].open_achieve_id = 9;
    town->tabDungeon->Open();  // the rows for these dungeons
    struct Case {
        const char* what;
        AchieveData row;
        int dungeon;  // 0: no popup
    } cases[] = {{"a dungeon level: the first endless one", Row(C::DungeonLevel), 2},
                 {"a portal", Row(C::DungeonPortal), 2},
                 {"a stage group", Row(C::DungeonClear), 3},
                 {"a boss stage group", Row(C::DungeonClear), 1},
                 {"a group no dungeon has", Row(C::DungeonClear), 0},
                 {"a locked dungeon", Row(C::DungeonClear), 0}};
    // These indexes are positions in the table above, so inserting a case there means renumbering
    // them.
    cases[2].row.targetStageId = 60;
    cases[3].row.targetStageId = 42;
    cases[4].row.targetStageId = 99;
    cases[5].row.targetStageId = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        town->OnClickTabAchieve();
        AchieveItem::AchieveShortcut(c.row);
        Frames(3);
        EXPECT_EQ(Front(), town->tabDungeon.TryGet());
        const PopupDungeonEnter* shown = nullptr;
        // Closed popups of earlier cases may linger under the parent, so destroyed or closed ones
        // do not count as shown.
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (auto* p = o->GetComponent<PopupDungeonEnter>();
                p && !o->Destroyed() && p->state != BasePopup::STATE::CLOSE)
                shown = p;
        EXPECT_EQ(shown && shown->data ? shown->data->id : 0, c.dungeon);
        // Group 70 belongs to the locked dungeon and raises the notice; the unmatched group 99
        // passes without one.
        EXPECT_EQ(PopupOpen("Panel_Info"), c.row.targetStageId == 70);
        CloseEveryPopup();
    }
}

}  // namespace
