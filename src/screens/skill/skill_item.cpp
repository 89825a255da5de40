/*
 * Draws one skill row from its SkillData and handles the click that buys a level. Init stores the
 * skill and UpdateInfo redraws everything from it, so the same widget can be bound to another
 * skill at any time. The price cached while drawing is the one the click charges.
 */
#include "screens/skill/skill_item.h"

#include "economy/inventory/inven.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "platform/core/big_int.h"
#include "platform/core/object.h"
#include "platform/ui/kit.h"
#include "platform/ui/tween.h"
#include "screens/skill/screen_bind.h"

using namespace screen_bind;

void SkillItem::Init(SkillData* skill) {
    data = skill;
    UpdateInfo();
}

void SkillItem::UpdateInfo() {
    if (!data) return;
    Skill& registry = DataManager::skill;
    const float v = registry.GetValue(data->id, data->reinforce);
    const bool below = data->reinforce < data->max_reinforce;
    SetSprite(Icon, data->image);
    SetText(name, Text(data->nameid));
    SetText(desc, Text(data->descid, v));
    // The next value is the current one plus one level's increase: 10 with an increase of 2 shows
    // the text for 12. At the top level the line is emptied, since a reused row could still hold
    // another skill's text.
    SetText(nextDesc, below ? "-> " + Text(data->descid, v + registry.GetIncreaseValue(data->id)) : std::string());
    SetText(level, engine::FormatText("[FFE478]Lv.{0} [C1C1C1][Max Lv.{1}]", data->reinforce, data->max_reinforce));
    reinforce_cost = data->GetCost();
    SetText(cost, Global::ConvertSIPrefixes(engine::BigInt(reinforce_cost)));
    SetSprite(costType, ResourceManager::GetMoneySpriteName(data->costType));
    Show(buttonReinforce, below);
    if (auto* button = buttonReinforce.TryGet())
        engine::kit::SetAffordable(button, CanPay(data->costType, reinforce_cost));
}

void SkillItem::OnClickReinforce() {
    if (!data || data->reinforce >= data->max_reinforce) return;
    // Payment comes first: if it is refused, neither the level nor the effect changes.
    if (!DataManager::inven.GetMoney(data->costType).AddValue(-engine::BigInt(reinforce_cost), true)) return;
    if (auto* effect = reinforceEffect.TryGet()) {
        effect->ResetToBeginning();
        effect->PlayForward();
    }
    data->Reinforce();
    // Also renews reinforce_cost, which the next click will charge.
    UpdateInfo();
    Inven::CheckInvenCommonData();
    RedrawHeroInfo();
    DataManager::skill.SaveData();
}
