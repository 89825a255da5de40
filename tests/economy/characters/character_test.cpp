/*
 * Checks the hero's record: what a fresh one wears, how a saved one is restored, how experience
 * and equipment change it, and how the repair pass mends worn weapons. Each test prepares tables,
 * settings or saved text first and then calls Start, which loads the items, the level table, the
 * inventory, the hero and the spirit. Hero and spirit share one inventory, and the repair tests
 * look at both.
 */
#include "economy/characters/character.h"

#include "economy/economy_fixture.h"

namespace {

using economy_test::ItemRow;

struct Characters : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // A nonzero cell 8 puts the item in a fresh inventory. Cell 23 of the weapon adds to the
        // critical chance and cell 28 of the shield to the move speed.
        WriteItems({
            ItemRow(101, 1, 1, 1, {{8, "2"}, {15, "1"}, {23, "3"}}),  // first weapon, level 1: atk 12
            ItemRow(102, 1, 1, 2, {{8, "1"}}), ItemRow(201, 2, 1, 3, {{8, "1"}, {28, "0.5"}}),  // shield: hp 100
            ItemRow(301, 3, 1, 4, {{2, "7"}, {8, "1"}}),                                        // a ring
            ItemRow(701, 7, 1, 5, {{8, "1"}}),                                                  // a costume
        });
    }
    // Kept apart from SetUp so that a test can write its saves and start values before anything is
    // loaded.
    void Start() {
        LoadItemTables();
        DataManager::TChar.LoadData();
        DataManager::inven.LoadData();
        DataManager::character.LoadData("CharacterData", SkillTarget::Character);
        DataManager::spirit.LoadData("SpiritData", SkillTarget::Spirit);
    }
    Character& hero() { return DataManager::character; }
};

TEST_F(Characters, AFreshHeroWearsTheFirstWeaponAndShieldAtFullHealth) {
    Global::T_START_LEVEL = 2;
    Start();
    EXPECT_EQ(hero().objectData.level, 2);
    EXPECT_EQ(hero().weaponId, 101);
    EXPECT_EQ(hero().shieldId, 201);
    EXPECT_EQ(hero().objectData.id, 1);
    EXPECT_EQ(DataManager::spirit.objectData.id, 3);
    // The hero's own attack at level 2 is 51, and the weapon adds 12.
    EXPECT_EQ(hero().objectData.atk, 51 + 12);
    EXPECT_EQ(hero().objectData.hp, 1010 + 100);
    // Without a saved record, health starts at the full 1110, with the shield's 100 counted in.
    EXPECT_EQ(hero().currentHp, 1110);
    EXPECT_FLOAT_EQ(hero().objectData.criticalPer, 5 + 3);
    EXPECT_FLOAT_EQ(hero().objectData.moveSpeed, 2 + 0.5f);
    EXPECT_EQ(hero().objectData.normalAttackId, 103001);
}

TEST_F(Characters, TheRecordComesBackAndLostItemsFallBack) {
    // The record asks for level 80, a weapon that is not in the table and a costume that is not
    // there either.
    DataManager::SAVEDATA("CharacterData",
                          R"({"ObjectData":{"id":2,"level":80,"exp":5},"weaponId":555,"shieldId":201,"ringId":301,)"
                          R"("costumeid":999,"currentHp":7,"currentStage":12,"isGame":true})");
    Start();
    EXPECT_EQ(hero().objectData.id, 2);
    EXPECT_EQ(hero().objectData.level, 50);  // held at the top level
    EXPECT_EQ(hero().weaponId, 101);         // no longer owned: the first weapon
    EXPECT_EQ(hero().ring->id, 301);
    EXPECT_EQ(hero().costume, nullptr);
    EXPECT_EQ(hero().currentHp, 7);
    EXPECT_EQ(hero().currentStage, 12);
    hero().SaveData();
    // The level and the weapon are stored as corrected, but the costume id stays 999 although no
    // costume was found for it.
    EXPECT_EQ(DataManager::LOADDATA("CharacterData", ""),
              R"({"ObjectData":{"id":2,"level":50,"exp":5},"weaponId":101,"shieldId":201,"auraId":0,"ringId":301,)"
              R"("costumeid":999,"runeTrianglePK":0,"runeSquarePK":0,"currentHp":7,"currentStage":12,)"
              R"("isClear":false,"isGame":true})");
}

TEST_F(Characters, ExperienceLevelsUpToTheRowsTopAndKeepsTheSurplus) {
    Start();
    // Level 1 takes 100 and level 2 takes 200, which leaves 50 of the 300 needed for level 4.
    hero().IncreaseExp(100 + 200 + 50);
    EXPECT_EQ(hero().objectData.level, 3);
    EXPECT_EQ(hero().objectData.exp, 50);
    EXPECT_EQ(hero().objectData.needExp, 300);
    // Lowers the top level so that the next gain runs into it.
    DataManager::TChar.datas[0].max_level = 4;
    hero().IncreaseExp(100000);
    EXPECT_EQ(hero().objectData.level, 4);
    // The 50 kept plus 100000, less the 300 for level 4; the rest stays on the record.
    EXPECT_EQ(hero().objectData.exp, 100050 - 300);
}

TEST_F(Characters, EquippingSwapsByKindAndOnlyCostumesComeOff) {
    Start();
    hero().EquipItem(DataManager::inven.FindItemData(102));
    EXPECT_EQ(hero().weaponId, 102);
    // Back at level 1 the hero's own attack is 50, and weapon 102 adds 10.
    EXPECT_EQ(hero().objectData.atk, 50 + 10);
    EXPECT_NE(DataManager::LOADDATA("CharacterData", "").find("\"weaponId\":102"), std::string::npos);
    // Taking off a weapon has no effect, while the costume below comes off and its id returns to
    // 0.
    hero().UnequipItem(hero().weapon);
    EXPECT_EQ(hero().weaponId, 102);
    hero().EquipItem(DataManager::inven.FindItemData(701));
    hero().UnequipItem(DataManager::inven.FindItemData(701));
    EXPECT_EQ(hero().costumeid, 0);
}

TEST_F(Characters, TheRepairPassWearsTheBestOwnedRank) {
    WriteItems({
        ItemRow(101, 1, 1, 1, {{8, "2"}, {20, "102"}}),
        ItemRow(102, 1, 2, 1, {{20, "103"}}),
        ItemRow(103, 1, 3, 1),
        ItemRow(201, 2, 1, 3, {{8, "1"}}),
    });
    // Cell 20 chains 101 to 102 to 103. The save owns the first two and marks 101 as already
    // ranked up.
    DataManager::SAVEDATA("WeaponData", R"({"list":[{"id":101,"isRankUp":true},{"id":102}],"saveKey":"WeaponData"})");
    Start();
    // Loading alone keeps the old weapon; the move up the chain happens in CheckInvalid, for the
    // hero and the spirit alike.
    EXPECT_EQ(hero().weaponId, 101);
    DataManager::CheckInvalid();
    EXPECT_EQ(hero().weaponId, 102);  // 103 is not owned
    EXPECT_EQ(DataManager::spirit.weaponId, 102);
}

TEST_F(Characters, TheRepairPassPutsTheMendedWeaponInPlaceOfItsFamily) {
    WriteItems({
        ItemRow(101, 1, 1, 1, {{8, "2"}}),
        ItemRow(101057, 1, 2, 1),  // the mended weapon, of the first weapon's family
        ItemRow(102, 1, 1, 2),     // another family
        ItemRow(201, 2, 1, 3, {{8, "1"}}),
    });
    struct Case {
        const char* chosen;  // the weapon on the anvil
        // The saved choice follows the mended weapon only when it was of the same family, so 101
        // becomes 101057 and 102 stays.
        const char* after;
    } cases[] = {{"101", "101057"}, {"102", "102"}};
    for (const Case& c : cases) {
        // The saves are written anew for each case, because the one before ended with 101057 worn
        // and this one must start from 101.
        DataManager::SAVEDATA("WeaponData", R"({"list":[{"id":101},{"id":101057},{"id":102}],"saveKey":"WeaponData"})");
        DataManager::SAVEDATA("CharacterData", "");
        DataManager::SAVEDATA("SpiritData", "");
        DataManager::SAVEDATA("SelectReinforceID", c.chosen);
        Start();
        ASSERT_EQ(hero().weaponId, 101) << c.chosen;
        DataManager::CheckInvalid();
        EXPECT_EQ(hero().weaponId, 101057) << c.chosen;
        EXPECT_EQ(DataManager::spirit.weaponId, 101057) << c.chosen;
        EXPECT_EQ(DataManager::LOADDATA("SelectReinforceID", ""), c.after) << c.chosen;
    }
}

}  // namespace
