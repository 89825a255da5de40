/*
 * Checks the lookups that turn grades, currencies and item kinds into effect, colour, sprite and
 * folder names, including the values they fall back on.
 */
#include "foundation/resources/resource_manager.h"

#include <gtest/gtest.h>

#include "economy/items/item_data.h"

namespace {

// A MYTH item at level 39 of 100 already gets the 40-60 glow, and level 40 moves on to 60-80. The
// top band has none above it, so HERO at 60 of 60 keeps 40-60. LOW has no glow.
TEST(ResourceManager, GradeGlowRunsABandAheadOfTheLevel) {
    struct Case {
        ItemGrade grade;
        int level, maxLevel;
        const char* state;
    } cases[] = {
        {ItemGrade::LOW, 30, 100, ""},
        {ItemGrade::HERO, 15, 60, "5_ganghwa_effect_1-20"},
        {ItemGrade::HERO, 21, 60, "5_ganghwa_effect_40-60"},
        {ItemGrade::HERO, 60, 60, "5_ganghwa_effect_40-60"},
        {ItemGrade::MYTH, 39, 100, "8_ganghwa_effect_40-60"},
        {ItemGrade::MYTH, 40, 100, "8_ganghwa_effect_60-80"},
        {ItemGrade::MYTH, 75, 100, "8_ganghwa_effect_80-100"},
        {ItemGrade::MID, 22, 20, "2_ganghwa_effect_0-20"},
    };
    for (auto c : cases)
        EXPECT_EQ(ResourceManager::GetGradeEffectName(c.grade, c.level, c.maxLevel), c.state) << c.level;
}

TEST(ResourceManager, GradesAndCurrenciesLookAsTheyShould) {
    EXPECT_EQ(ResourceManager::GetGradeColorStr(ItemGrade::SUPERIOR), "[fd32ff]");
    // A grade without a colour gives an empty string here and white from GetGradeColor.
    EXPECT_EQ(ResourceManager::GetGradeColorStr(ItemGrade(11)), "");
    EXPECT_EQ(ResourceManager::GetGradeColor(ItemGrade(0)), engine::Color::White());
    EXPECT_EQ(ResourceManager::GetMoneySpriteName(MoneyType::Divine), "Icon_Achieve_Reward_Divine_Water");
    EXPECT_EQ(ResourceManager::GetMoneySpriteName(MoneyType::None), "none");
    ItemData sword;
    sword.type = ItemKind::WEAPON;
    sword.category = ItemCategory::Sword;
    EXPECT_EQ(ResourceManager::GetTexturePath(sword), "Sprites/Weapon/Sword/");
    // Ring has no folder under Weapon, so the path stops one level higher.
    sword.category = ItemCategory::Ring;
    EXPECT_EQ(ResourceManager::GetTexturePath(sword), "Sprites/Weapon/");
    sword.type = ItemKind::ACC;
    EXPECT_EQ(ResourceManager::GetTexturePath(sword), "Sprites/");
}

}  // namespace
