#pragma once
// The game's tunable numbers (read once at start-up from the table Global_Variable), the fixed view constants,
// the developer switches, and small helpers every part of the game uses.

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "economy/inventory/money_type.h"
#include "platform/core/random.h"

namespace engine {
class BigInt;
}

class Global {
public:
    // Tunable constants, with the values they hold before the table is read.
    static inline int T_MAX_BUFF = 4;
    static inline int T_WEAKNESS_SKILL_GROUP_ADD_DAMAGE_PER = 20;
    static inline int T_OBJECT_CREATION_PROBABILITY = 50;
    static inline int T_DAILY_ACHIEVE_RESET_TIME = 0;
    static inline int T_ITEM_LOSS_CONDITION_REINFORCE_VALUE = 10;
    static inline int T_START_LEVEL = 1;
    static inline int T_START_GOLD = 100000;
    static inline int T_START_RUBY = 0;
    static inline int T_START_JELLY = 0;
    static inline int T_START_MEDAL = 0;
    static inline int T_START_CRYSTAL = 0;
    static inline int T_START_DIVINE = 0;
    static inline int T_MAX_LEVEL = 50;
    static inline int T_Start_Dungeon_Level = 0;
    static inline int T_Start_Portal_Level = 0;
    static inline int T_Start_Item_Reinforce = 0;
    static inline int T_Start_Skill_Reinforce = 0;
    static inline int T_Start_Dungeon_Stage = 0;
    static inline int T_Dungeon_Increase = 0;
    static inline int T_Portal_Increase = 0;
    static inline int T_Portal_Max_Reinforce = 0;
    static inline std::string T_Dungeon_Reset_Time;
    static inline float T_Damage_Error_Range = 0;
    static inline int T_Active_Skill_1_ID = 0;
    static inline int T_Active_Skill_2_ID = 0;
    static inline int T_Active_Skill_3_ID = 0;
    static inline int T_Active_Skill_4_ID = 0;
    static inline int T_Skill_CPS_Meteor = 0;
    static inline int T_Dungeon_Slime_Attack_Speed_Rate = 0;
    static inline int T_Dungeon_Slime_Move_Speed_Rate = 0;
    static inline int T_Auto_Hammering_Cooltime_Rate = 0;
    static inline int T_Dungeon_Slime_Boss_Split_Count = 0;
    static inline int T_Specific_Time_Login_Achieve_Time_Limit = 0;
    static inline float T_Side_ViewStage_Wave_Distance = 0;
    static inline int T_Lucky_Box_Appearance_Percentage = 0;
    static inline int T_User_Hammering_Random_Object_Appearance_Percentage = 0;
    static inline int T_User_Hammering_Random_Object_Max_Quantity = 0;
    static inline int T_User_Hammering_Random_Object_Disappearance_Time_S = 0;
    static inline int T_User_Rating_Popup_Condition_Slime_Dungeon_Clear_Stage = 0;
    static inline int T_Lucky_Box_Ad_Reward_Percentage = 0;
    static inline int T_Rare_Artifact_Buy_Cost_First = 0;
    static inline float T_Rare_Artifact_Buy_Cost_Increase_Scale = 0;
    static inline int T_Rare_Artifact_Buy_Limit = 0;
    static inline int T_Max_Have_Rune_Triangle = 0;
    static inline int T_Max_Have_Rune_Square = 0;
    static constexpr int T_Rune_Ability_Count = 3;
    static inline int T_EXP = 1;
    static constexpr MoneyType T_Rare_Artifact_Buy_Cost_Type = MoneyType::Divine;

    // Fixed view constants.
    static constexpr float SCROLL_SPEED = 0.005f;
    static constexpr float BACK_SCROLL_SPEED = 1.0f / 30.0f;
    static constexpr float SPACE_SIZE = 0.005546f;
    static constexpr float MOVE_SPEED = 120;
    static constexpr float SPACE_CORRECTION = 0.4f;
    static constexpr float ATTACK_SPEED = 1;
    static constexpr float MAP_HALF_X = 100;
    static constexpr float MAP_HALF_Y = 75;
    static inline const glm::vec3 heroPosition{0, 175, 0};

    // Switches.
    static inline bool isPause = false;
    static inline bool isOptionFX = true;
    static inline bool isOptionBGM = true;
    static inline bool isCheatNoMoney = false;
    static inline bool isInvincible = false;
    static inline bool isBuyEverything = false;

    /// The game's one source of chance. The app seeds it at start-up; tests may seed it for a known run.
    static engine::Random& Rand() { return random_; }
    static void SeedRandom(uint64_t seed) { random_ = engine::Random(seed); }

    /// Reads the tunable constants. A missing or bad cell throws and leaves the later constants as they were.
    static void LoadGlobalTableData();
    static float NormalizePer(float per) { return per * 0.01f; }
    /// A uniform value in [0, 1] is at most per percent: 100 always succeeds.
    static bool IsSuccessPer(float per);
    /// The short display of an amount. From a million on: the amount in the largest unit it reaches (M, B, T, then
    /// aa, ab, ... zz, each a thousand times the one before) with one truncated decimal, so the whole part stays
    /// below 1000 ("12.3M", "1.0B"). From a thousand: "1.3K" (rounded). Below: the plain number. `format` ("" for
    /// plain digits, "N0" for grouped digits) applies to the plain number and to the whole part beyond the last unit.
    static std::string ConvertSIPrefixes(const engine::BigInt& value, std::string_view format = "");
    /// The same short form without its tenths when it does not fit where it goes ("987.6ab" gives "987ab"); a text
    /// that fits, or has no tenths to drop, is left as it is.
    static std::string ConvertSIPrefixesToFit(const engine::BigInt& value, std::string_view format,
                                              const std::function<bool(std::string_view)>& fits);
    /// How many placeholders a text holds in a row from {0}.
    static int CountArguments(std::string_view str);
    /// Also true for "0".
    static bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "0"; }
    /// The angle of (x, y) from +y towards +x, in degrees.
    static float VecToDeg(glm::vec3 v);
    /// Puts every constant and switch back to its starting value (a fresh run).
    static void Reset();

private:
    static inline engine::Random random_{0};
};
