/*
 * Fills the game's global tuning values from one design table and offers small helpers for chance
 * rolls, short number texts and angles. LoadGlobalTableData reads fixed rows of a single column
 * through DataXls, so the data folder must be set beforehand; Reset puts built-in values back and
 * clears the cheat switches. The number texts are built apart from those values: ConvertSIPrefixes
 * shortens an amount, and ConvertSIPrefixesToFit trims its result further when the caller's test
 * says it is too wide.
 */
#include "foundation/data/global.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/data/data_xls.h"
#include "foundation/data/number_text.h"
#include "platform/core/big_int.h"
#include "platform/core/composite_format.h"

namespace {

constexpr const char* kTable = "Global_Variable";
constexpr int kValueColumn = 3;

int ReadInt(int row) {
    return DataXls::Table_Int(kTable, kValueColumn, row);
}

// A cell that ParseFloatText does not accept throws with its row and text, as ReadInt does through
// Table_Int.
float ReadFloat(int row) {
    const std::string& text = DataXls::Table_Text(kTable, kValueColumn, row);
    auto v = ParseFloatText(text);
    if (!v)
        throw std::invalid_argument("Global_Variable row " + std::to_string(row) + " is not a number: '" + text + "'");
    return *v;
}

}  // namespace

// Each number is a row position in the table, so inserting or removing a row there shifts every
// value after it. The rows are not in sequence here: jelly, medal, crystal and divine come from
// rows 18 to 21, and row 8 is not read. When a cell throws, the fields above it already hold table
// values while those below keep their former ones.
void Global::LoadGlobalTableData() {
    // The order of the reads matters only in that a failing cell stops here.
    T_MAX_BUFF = ReadInt(0);
    T_WEAKNESS_SKILL_GROUP_ADD_DAMAGE_PER = ReadInt(1);
    T_OBJECT_CREATION_PROBABILITY = ReadInt(2);
    T_DAILY_ACHIEVE_RESET_TIME = ReadInt(3);
    T_ITEM_LOSS_CONDITION_REINFORCE_VALUE = ReadInt(4);
    T_START_LEVEL = ReadInt(5);
    T_START_GOLD = ReadInt(6);
    T_START_RUBY = ReadInt(7);
    T_START_CRYSTAL = ReadInt(20);
    T_START_JELLY = ReadInt(18);
    T_START_MEDAL = ReadInt(19);
    T_START_DIVINE = ReadInt(21);
    T_MAX_LEVEL = ReadInt(9);
    T_Start_Dungeon_Level = ReadInt(10);
    T_Start_Portal_Level = ReadInt(11);
    T_Start_Item_Reinforce = ReadInt(12);
    T_Start_Skill_Reinforce = ReadInt(13);
    T_Start_Dungeon_Stage = ReadInt(14);
    T_Dungeon_Increase = ReadInt(15);
    T_Portal_Increase = ReadInt(16);
    T_Portal_Max_Reinforce = ReadInt(17);
    // Kept as text, so a malformed value is not noticed during loading.
    T_Dungeon_Reset_Time = DataXls::Table_Text(kTable, kValueColumn, 22);
    // The field is a float but the cell must hold an integer; "1.5" would throw.
    T_Damage_Error_Range = float(ReadInt(23));
    T_Active_Skill_1_ID = ReadInt(24);
    T_Active_Skill_2_ID = ReadInt(25);
    T_Active_Skill_3_ID = ReadInt(26);
    T_Active_Skill_4_ID = ReadInt(27);
    T_Skill_CPS_Meteor = ReadInt(28);
    T_Dungeon_Slime_Attack_Speed_Rate = ReadInt(29);
    T_Dungeon_Slime_Move_Speed_Rate = ReadInt(30);
    T_Auto_Hammering_Cooltime_Rate = ReadInt(31);
    T_Dungeon_Slime_Boss_Split_Count = ReadInt(32);
    T_Specific_Time_Login_Achieve_Time_Limit = ReadInt(33);
    T_Side_ViewStage_Wave_Distance = ReadFloat(34);
    T_Lucky_Box_Appearance_Percentage = ReadInt(35);
    T_User_Hammering_Random_Object_Appearance_Percentage = ReadInt(36);
    T_User_Hammering_Random_Object_Max_Quantity = ReadInt(37);
    T_User_Hammering_Random_Object_Disappearance_Time_S = ReadInt(38);
    T_User_Rating_Popup_Condition_Slime_Dungeon_Clear_Stage = ReadInt(39);
    T_Lucky_Box_Ad_Reward_Percentage = ReadInt(40);
    T_Rare_Artifact_Buy_Cost_First = ReadInt(41);
    T_Rare_Artifact_Buy_Cost_Increase_Scale = ReadFloat(42);
    T_Rare_Artifact_Buy_Limit = ReadInt(43);
    T_Max_Have_Rune_Triangle = ReadInt(44);
    T_Max_Have_Rune_Square = ReadInt(45);
}

// The chance is in percent: 25 succeeds when the roll is at most 0.25.
bool Global::IsSuccessPer(float per) {
    return random_.Value01() <= per * 0.01f;
}

namespace {

/// The names of the units from a million on: M, B, T, then the letter pairs aa to zz.
const std::vector<std::string>& LargeUnits() {
    // Each entry stands for a thousand times the one before: M is 10^6, B 10^9, T 10^12, aa 10^15,
    // ab 10^18. The list is built once and has 679 names, so its order must not change.
    static const std::vector<std::string> units = [] {
        std::vector<std::string> u = {"M", "B", "T"};
        for (char a = 'a'; a <= 'z'; ++a)
            for (char b = 'a'; b <= 'z'; ++b)
                u.push_back(std::string{a, b});
        return u;
    }();
    return units;
}

}  // namespace

// Units from a million up show one truncated decimal, computed in whole BigInt steps so that huge
// amounts lose no precision. For 1234567890 the unit becomes 10^9 with k at 1, the quotient is 1,
// and the remainder 234567890 divided by 10^8 gives 2, hence "1.2B".
std::string Global::ConvertSIPrefixes(const engine::BigInt& value, std::string_view format) {
    static const engine::BigInt kMillion(1000000);
    static const engine::BigInt kThousand(1000);
    auto plain = [&](const engine::BigInt& v) {
        // A format that FormatValue cannot apply falls back to the bare digits.
        return engine::FormatValue(engine::FormatArg(v), format).value_or(v.ToString());
    };
    if (value >= kMillion) {
        const std::vector<std::string>& units = LargeUnits();
        engine::BigInt unit = kMillion;
        size_t k = 0;
        // The first test stops at the last name; beyond it the whole part simply grows longer.
        while (k + 1 < units.size() && value >= unit * kThousand) {
            unit *= kThousand;
            ++k;
        }
        const engine::BigInt tenth = unit / engine::BigInt(10);
        return plain(value / unit) + "." + ((value % unit) / tenth).ToString() + units[k];
    }
    // Values here are below a million, so the conversions to int64 and float are exact and only
    // the formatting rounds: 1234 gives "1.2K". Smaller and negative values go on to the plain
    // form.
    if (value >= kThousand)
        return engine::FormatText("{0:F1}K", static_cast<float>(value.ToInt64Saturated()) / 1000.0f);
    return plain(value);
}

std::string Global::ConvertSIPrefixesToFit(const engine::BigInt& value, std::string_view format,
                                           const std::function<bool(std::string_view)>& fits) {
    std::string text = ConvertSIPrefixes(value, format);
    const size_t dot = text.find('.');
    // Without a dot there is nothing to cut, and an empty fits counts as no width limit.
    if (dot == std::string::npos || !fits || fits(text)) return text;
    // The tenths are already truncated (or rounded in thousands), so the whole part alone never shows more.
    return text.erase(dot, 2);
}

// Counts upward from {0} and stops at the first gap: "{0} {1} {3}" gives 2. Only the bare form
// matches, so "{0:F1}" is not counted.
int Global::CountArguments(std::string_view str) {
    int n = 0;
    while (str.find("{" + std::to_string(n) + "}") != std::string_view::npos)
        ++n;
    return n;
}

// With x passed first, the angle is measured from the positive y axis towards positive x: (0, 1)
// gives 0, (1, 0) gives 90 and (-1, 0) gives -90. z is ignored, and the factor turns radians into
// degrees.
float Global::VecToDeg(glm::vec3 v) {
    return std::atan2(v.x, v.y) * 57.29578f;
}

// Every field that LoadGlobalTableData fills is set again here, so a new one has to be added in
// both places or it keeps its value from the run before.
void Global::Reset() {
    T_MAX_BUFF = 4;
    T_WEAKNESS_SKILL_GROUP_ADD_DAMAGE_PER = 20;
    T_OBJECT_CREATION_PROBABILITY = 50;
    T_DAILY_ACHIEVE_RESET_TIME = 0;
    T_ITEM_LOSS_CONDITION_REINFORCE_VALUE = 10;
    T_START_LEVEL = 1;
    T_START_GOLD = 100000;
    T_START_RUBY = T_START_JELLY = T_START_MEDAL = T_START_CRYSTAL = T_START_DIVINE = 0;
    T_MAX_LEVEL = 50;
    T_Start_Dungeon_Level = T_Start_Portal_Level = T_Start_Item_Reinforce = T_Start_Skill_Reinforce = 0;
    T_Start_Dungeon_Stage = T_Dungeon_Increase = T_Portal_Increase = T_Portal_Max_Reinforce = 0;
    T_Dungeon_Reset_Time.clear();
    T_Damage_Error_Range = 0;
    T_Active_Skill_1_ID = T_Active_Skill_2_ID = T_Active_Skill_3_ID = T_Active_Skill_4_ID = 0;
    T_Skill_CPS_Meteor = T_Dungeon_Slime_Attack_Speed_Rate = T_Dungeon_Slime_Move_Speed_Rate = 0;
    T_Auto_Hammering_Cooltime_Rate = T_Dungeon_Slime_Boss_Split_Count = T_Specific_Time_Login_Achieve_Time_Limit = 0;
    T_Side_ViewStage_Wave_Distance = 0;
    T_Lucky_Box_Appearance_Percentage = T_User_Hammering_Random_Object_Appearance_Percentage = 0;
    T_User_Hammering_Random_Object_Max_Quantity = T_User_Hammering_Random_Object_Disappearance_Time_S = 0;
    T_User_Rating_Popup_Condition_Slime_Dungeon_Clear_Stage = T_Lucky_Box_Ad_Reward_Percentage = 0;
    T_Rare_Artifact_Buy_Cost_First = 0;
    T_Rare_Artifact_Buy_Cost_Increase_Scale = 0;
    T_Rare_Artifact_Buy_Limit = T_Max_Have_Rune_Triangle = T_Max_Have_Rune_Square = 0;
    // A factor of 1 is the neutral state that DataManager::ChangeExp tests for.
    T_EXP = 1;
    isPause = false;
    isOptionFX = isOptionBGM = true;
    isCheatNoMoney = isInvincible = isBuyEverything = false;
}
