#pragma once
// Interface texts of the skill, artifact and rune screens that the shared list of ids does not hold.

#include <cstdint>

enum SkillScreenTextKey : int32_t {
    Text_Skill_Unlocked = 101500,
    Text_Skill_UnlockedDesc = 101501,
    Text_Artifact_Draw = 101502,
    Text_Rune_SellDesc = 101503,
    /// A rune's state while either character wears it; the button's "Equip" would read as an order.
    Text_Rune_Worn = 101504,
};
