#include "screens/options/cloud_preview.h"

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "economy/inventory/item_list.h"
#include "economy/items/t_character.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace {

using economy_test::ItemRow;

struct CloudPreview : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        WriteItems({
            ItemRow(101, 1, 1, 1, {{8, "2"}, {15, "3"}}),  // a weapon everyone has, level 3 at the start
            ItemRow(102, 1, 4, 2),                         // a weapon to be won
            ItemRow(201, 2, 1, 3, {{8, "2"}}), ItemRow(301, 3, 1, 4, {{9, "1"}}),  // a ring
        });
        LoadItemTables();
        DataManager::TChar.LoadData();
    }
    /// A list of one owned item of that id at that level, in its stored form.
    static std::string Owned(int id, int level) {
        ItemList list;
        ItemPtr item = DataManager::item.MakeFresh(id);
        item->reinforce = level;
        list.list.push_back(item);
        return list.ToJson();
    }
    static std::string Cloud(const nlohmann::ordered_json& keys) { return keys.dump(); }
};

TEST_F(CloudPreview, TheSaveIsReadIntoItsOwnRecordsAndAGoneWeaponFallsBackToTheFirst) {
    Character savedHero;
    savedHero.objectData.id = 1;
    savedHero.objectData.level = 42;
    savedHero.weaponId = 999;  // no longer in the game
    savedHero.shieldId = 201;
    Achieve savedRecord;
    savedRecord.highStage = 321;
    // The live game owns the start weapon at level 9; previewing must leave it there.
    ItemPtr live = DataManager::item.FindItem(101);
    live->reinforce = 9;

    cloud_preview::Preview p = cloud_preview::Read(Cloud({{"Achieve", ToJsonText(savedRecord)},
                                                          {"CharacterData", savedHero.ToJson()},
                                                          {"WeaponData", Owned(102, 5)},
                                                          {"ShieldData", Owned(201, 7)}}));
    EXPECT_EQ(p.highStage, 321);
    EXPECT_EQ(p.hero.objectData.level, 42);
    EXPECT_EQ(p.hero.characterData.id, 1);
    ASSERT_TRUE(p.weapon && p.shield);
    EXPECT_EQ(p.weapon->id, 102);  // the first of the previewed weapons
    EXPECT_EQ(p.weapon->reinforce, 5);
    EXPECT_EQ(p.shield->reinforce, 7);
    EXPECT_FALSE(p.ring);
    EXPECT_NE(p.weapon.get(), live.get());
    EXPECT_EQ(live->reinforce, 9);
}

TEST_F(CloudPreview, AKeyThatCannotBeReadIsNamedAndTheRestIsShown) {
    std::string log;
    int hook = engine::Log::AddHook([&](engine::LogType, std::string_view m, std::string_view) { log += m; });
    Achieve savedRecord;
    savedRecord.highStage = 12;
    cloud_preview::Preview p =
        cloud_preview::Read(Cloud({{"Achieve", ToJsonText(savedRecord)}, {"CharacterData", "{not json"}}));
    engine::Log::RemoveHook(hook);
    EXPECT_NE(log.find("CharacterData data error"), std::string::npos);
    EXPECT_EQ(p.highStage, 12);
    EXPECT_EQ(p.hero.objectData.level, 1);
    ASSERT_TRUE(p.weapon);
    EXPECT_EQ(p.weapon->id, 101);
}

}  // namespace
