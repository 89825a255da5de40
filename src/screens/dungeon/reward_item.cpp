/*
 * Fills one ladder row from its reward data and marks it by how a damage compares with the rank's
 * requirement. SetRewardData binds the row and draws its fixed texts, UpdateRewardState picks the
 * state, and SetRewardState stores it and switches the two backgrounds and the blind.
 */
#include "screens/dungeon/reward_item.h"

#include "economy/inventory/money_type.h"
#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

void RewardItem::SetRewardData(const RewardData& row, int64_t damage) {
    // Keeps the address, not a copy, so the reward data must outlive this row; later damage
    // updates read it again.
    rewardData = &row;
    auto* texts = LocalizationManager::I();
    const std::string word = texts ? texts->LoadText(Text_UI_Damage) : std::string();
    if (auto* l = labelDesc.TryGet()) l->SetText(word + " " + Global::ConvertSIPrefixes(row.require_damage));
    if (auto* l = labelRank.TryGet()) l->SetText(row.reward_rank);
    if (auto* l = labelReward.TryGet()) l->SetText(Global::ConvertSIPrefixes(engine::BigInt(row.damage_ruby)));
    if (auto* s = IconReward.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(MoneyType::Ruby));
    UpdateRewardState(damage);
}

RewardItem::eRewardState RewardItem::UpdateRewardState(int64_t damage) {
    if (!rewardData) return state;
    // Today's best is tested first, so a rank asking 500 is Received at a daily best of 600 even
    // when the damage passed in is 700.
    eRewardState s = eRewardState::Normal;
    if (rewardData->require_damage <= engine::BigInt(DataManager::dungeon.damage.best_daily))
        s = eRewardState::Received;
    else if (rewardData->require_damage <= engine::BigInt(damage))
        s = eRewardState::Attain;
    SetRewardState(s);
    return s;
}

void RewardItem::SetRewardState(eRewardState s) {
    state = s;
    if (auto* bg = spriteNormalBg.TryGet()) bg->GetObject().SetActive(s != eRewardState::Attain);
    if (auto* bg = spriteAttainBg.TryGet()) bg->GetObject().SetActive(s == eRewardState::Attain);
    if (auto* blind = objectBlind.TryGet()) blind->SetActive(s == eRewardState::Received);
}
