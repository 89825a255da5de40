/*
 * Maps an achievement category to the sprite name of its badge, which AchieveItem::InfoUpdate sets
 * on the row's icon.
 */
#include "screens/achieve/achieve_look.h"

namespace achieve_look {

// The views point at string literals, so they stay valid for the whole run and may be kept.
std::string_view IconOf(AchieveCategory category) {
    using C = AchieveCategory;
    switch (category) {
        case C::ItemLevel:
        case C::ItemRank:
        case C::Hammering:
        case C::AutoHammering:
        case C::ItemReinforce:
        case C::ItemRankUp:
            return "quest_forge";
        case C::NormalMonster:
            return "quest_monster";
        case C::BossMonster:
        // Damage shares the boss badge, while DungeonDamage has the dungeon one below.
        case C::Damage:
            return "quest_boss";
        case C::FieldClear:
        case C::MoveStage:
            return "quest_stage";
        case C::AchieveItemType:
        case C::AchieveItem:
        case C::CharacterEquipItem:
        case C::SpiritEquipItem:
            return "quest_gear";
        case C::AchieveLevel:
        case C::AchieveRank:
        case C::CharacterStat:
        case C::SpiritStat:
            return "quest_hero";
        case C::AchieveSkillLevel:
        case C::UseSkill:
        case C::GainSkill:
            return "quest_skill";
        case C::PlayTime:
        case C::OnTime:
            return "quest_clock";
        case C::DeliveryItem:
        case C::Delivery:
            return "quest_delivery";
        case C::DungeonLevel:
        case C::DungeonPortal:
        case C::DungeonClear:
        case C::DungeonStage:
        case C::DungeonEnter:
        case C::DungeonDamage:
            return "quest_dungeon";
        case C::ArtifactReinforce:
        case C::ArtifactRankUp:
            return "quest_artifact";
        // Categories without a case, such as AchieveShortcut, get the scroll. A newly added
        // category therefore still draws a badge, but nothing here points out that its own is
        // missing.
        default:
            return "quest_scroll";
    }
}

}  // namespace achieve_look
