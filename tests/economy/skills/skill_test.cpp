/*
 * Checks skill values, upgrade prices, saved levels, cool-downs and description texts against a
 * handful of skill, effect and item rows. A skill takes its amount from its effect row and its
 * level, and reaches hammering, prices and the hero's stats through the global DataManager. The
 * fixture only writes the tables; each test calls Start to load them, which lets a test store a
 * save first. The text test at the end needs no tables and goes without the fixture.
 */
#include "economy/skills/skill.h"

#include "economy/economy_fixture.h"

namespace {

using economy_test::ItemRow;

// Effect types and applications used below.
constexpr int kGold = 6, kStat = 3, kWeaponExp = 38, kWeaponDiscount = 44, kGold2x = 23;
// Goes into the stat column of an effect row and makes the effect raise attack; rows not about
// attack pass 0.
constexpr int kCurrentAtk = 5;

struct Skills : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        WriteSkills(
            {
                SkillRow(1, 1, 2, {{28, "1000"}, {29, "10"}}),         // hero attack +10 % of base, 2 levels max
                SkillRow(2, 2, 4),                                     // hammering bonus
                SkillRow(3, 3, 4),                                     // weapon level-up discount
                SkillRow(4, 4, 0, {{30, "50"}}),                       // not a main skill
                SkillRow(5, 5, 0, {{25, "100"}}),                      // artifact: gold doubling, always
                SkillRow(6, 6, 2),                                     // artifact family stat
                SkillRow(7, 7, 0, {{21, "0"}, {35, "1"}, {36, "3"}}),  // active skill unlocked at level 3
            },
            {
                EffectRow(1, kStat, kCurrentAtk, 0, {{8, "10"}, {13, "5"}}),
                EffectRow(2, kWeaponExp, 0, 25),
                EffectRow(3, kWeaponDiscount, 0, 10),
                EffectRow(4, kStat, 0, 0.125f),
                EffectRow(5, kGold2x, 0, 100),
                EffectRow(6, kStat, kCurrentAtk, 0, {{8, "1"}, {13, "1"}}),
                EffectRow(7, kStat, 0, 0, {{8, "5"}, {13, "-5"}}),
            },
            {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "2", "3"}});
        WriteItems({
            ItemRow(101, 1, 1, 1, {{8, "2"}}), ItemRow(201, 2, 1, 2, {{8, "1"}}),
            ItemRow(401, 4, 4, 40, {{8, "1"}, {37, "6"}}),  // artifacts of one family: RARE and HERO
            ItemRow(402, 4, 5, 40, {{8, "1"}, {37, "6"}}),
            ItemRow(403, 4, 1, 41, {{37, "5"}}),  // the doubling artifact, not owned at first
        });
    }
    // Loads the tables first, then the inventory, then the hero, whose attack counts the weapon
    // held there. A save that a test wants read must be stored before this call.
    void Start() {
        LoadItemTables();
        DataManager::TChar.LoadData();
        DataManager::inven.LoadData();
        DataManager::character.LoadData("CharacterData", SkillTarget::Character);
        DataManager::spirit.LoadData("SpiritData", SkillTarget::Spirit);
    }
    Skill& skill() { return DataManager::skill; }
};

TEST_F(Skills, ValuesKeepTwoDecimalsAndPercentagesThatCancelArePlain) {
    Start();
    EXPECT_FLOAT_EQ(skill().GetValue(4, 0), 0.12f);  // 12.5 hundredths round to the even 12
    // Level 9 gives the same as level 0, because effect 4 has no growth per level.
    EXPECT_FLOAT_EQ(skill().GetValue(4, 9), 0.12f);
    EXPECT_TRUE(skill().IsPercentage(1));
    // Effect 1 starts at 10 and gains 5 per level: 10 + 2 * 5 = 20.
    EXPECT_FLOAT_EQ(skill().GetValue(1, 2), 20);
    // The 5 and -5 of effect 7 add up to 0, which counts as having no percentage.
    EXPECT_FALSE(skill().IsPercentage(7));
    // No skill in the tables has a gold effect, so the total is 0 rather than an error.
    EXPECT_FLOAT_EQ(skill().GetSkillEffectValue(SkillEffectType::GOLD, SkillTarget::None, SkillEffectStat::NONE), 0);
    (void)kGold;
}

TEST_F(Skills, UpgradePricesCompoundWithTwoExtraDecimals) {
    Start();
    SkillData& s = skill().Get(1);
    // Each level adds 10 % to the price before it: 1000, 1100, then 1210, where linear growth
    // would give 1200.
    for (auto [level, cost] : {std::pair{0, 1000}, {1, 1100}, {2, 1210}}) {
        s.reinforce = level;
        EXPECT_EQ(s.GetCost(), cost) << level;
    }
    s.reinforce = 1000000;
    // The price is kept in hundredths while it compounds, so the largest int64 comes out divided
    // by 100.
    EXPECT_EQ(s.GetCost(), std::numeric_limits<int64_t>::max() / 100);  // never wraps
}

TEST_F(Skills, StoredLevelsComeBackAndMainSkillsStopAtTheirTop) {
    DataManager::SAVEDATA(
        "Skill", R"({"reinforces":[{"id":1,"reinforce":99},{"id":4,"reinforce":70},{"id":77,"reinforce":3}]})");
    Start();
    // The stored 99 is cut to the top of this main skill. Skill 4 is not one and keeps its 70, and
    // id 77, which has no row, must not upset the load.
    EXPECT_EQ(skill().Get(1).reinforce, 10);
    EXPECT_EQ(skill().Get(4).reinforce, 70);
    skill().SaveData();
    std::string saved = DataManager::LOADDATA("Skill", "");
    // Skill 2 was not in the save, yet it follows skill 1: saving goes by the table's order and
    // includes skills at level 0.
    const std::string head = R"({"reinforces":[{"id":1,"reinforce":10,"unlocked":false},{"id":2,"reinforce":0,)";
    EXPECT_EQ(saved.substr(0, head.size()), head);
}

TEST_F(Skills, MainSkillsReachHammeringPricesAndTheHero) {
    Start();
    ItemData& weapon = *DataManager::inven.weaponList.list[0];
    // The bonus joins the base before the factor: (10 + 2) * 1.5 = 18, where adding it afterwards
    // would give 17.
    EXPECT_EQ(weapon.IncreaseExp(DataManager::blacksmith.data, 1.5f), 18);  // 25 % of 10 rounds to 2
    EXPECT_EQ(weapon.GetLevelUpCost(), 90 * 2 / 2);                         // 100 less 10 %
    // Hero attack: base 50 + weapon 10; +10 % of it from the main skill at level 0, and the HERO artifact's
    // +2 % (level 1 of 1 + 1 per level) rather than the RARE one's.
    EXPECT_EQ(DataManager::character.objectData.atk_real, 60);
    // 10 % of 60 is 6, and 2 % is 1.2, of which only the whole 1 counts.
    EXPECT_EQ(DataManager::character.objectData.atk, 60 + 6 + 1);
}

TEST_F(Skills, DoublingNeedsAnOwnedArtifactThatIsNotRankedUp) {
    Start();
    // The result is a factor: 1 leaves the gold as it is and 2 doubles it. The effect's chance is
    // 100, so no random seed is needed.
    EXPECT_EQ(skill().isGet2X(SkillEffectType::GOLD_2X), 1);
    DataManager::inven.GetItem(DataManager::item.FindItem(403));
    EXPECT_EQ(skill().isGet2X(SkillEffectType::GOLD_2X), 2);
    DataManager::inven.FindItemData(403)->isRankUp = true;
    EXPECT_EQ(skill().isGet2X(SkillEffectType::GOLD_2X), 1);
}

TEST_F(Skills, LockedOrInstantSkillsNeverStartACoolDown) {
    Start();
    SkillData& active = skill().Get(7);
    EXPECT_FALSE(active.unlocked);
    // Asking below level 3 must not unlock the skill as a side effect.
    active.IsUnlocked();
    EXPECT_FALSE(active.IsUseAble());
    EXPECT_FLOAT_EQ(active.GetTimeValue(), 1);
    DataManager::character.objectData.level = 3;
    EXPECT_TRUE(active.IsUnlocked());
    active.UseSkill(1);
    EXPECT_TRUE(active.IsUseAble());  // a cool-down of 0 starts nothing
    active.cool_time = 4000;
    // The factor scales the cool-down: 4000 ms * 0.5 = 2 s, so moving the wall clock by 2 seconds
    // ends it.
    active.UseSkill(0.5f);
    EXPECT_FALSE(active.IsUseAble());
    clock.ShiftWallClock(2);
    EXPECT_TRUE(active.IsUseAble());
}

}  // namespace

namespace {

TEST(SkillText, TheValueIsColouredAndFilled) {
    SkillEffect plain;
    plain.type = SkillEffectType::STAT;
    // The colour takes in a sign or percent mark next to the placeholder but not the words around
    // it. A fraction shows two decimals, a whole number only its thousands separator, and a text
    // without a placeholder stays unchanged.
    struct Case {
        const char* text;
        float value;
        const char* shown;
    } cases[] = {
        {"Attack +{0}%", 12.5f, "Attack [7EE2FF]+12.50%[-]"},
        {"Attack {0} up", 1500, "Attack [7EE2FF]1,500[-] up"},
        {"No value", 3, "No value"},
    };
    for (auto c : cases)
        EXPECT_EQ(Skill::ColourDesc(c.text, plain, c.value), c.shown) << c.text;
    // For this effect type the produced quantity goes into {1} and takes the colour, while the
    // value fills {0} as a plain number of seconds.
    SkillEffect made;
    made.type = SkillEffectType::AUTO_RUBY_MADE;
    made.production_quanity = 2;
    EXPECT_EQ(Skill::ColourDesc("{1} rubies every {0} s", made, 60), "[7EE2FF]2[-] rubies every 60 s");
}

}  // namespace
