/*
 * Fills the popup's picture and name from one skill's data, through helpers that skip unset parts.
 */
#include "screens/skill/popup_skill_unlock.h"

#include "economy/skills/skill_data.h"
#include "screens/skill/screen_bind.h"

void PopupSkillUnlock::Init(const SkillData& skill) {
    screen_bind::SetText(labelReward, screen_bind::Text(skill.nameid));
    screen_bind::SetSprite(spriteReward, skill.image);
}
