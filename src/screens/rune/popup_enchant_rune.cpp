/*
 * Shows one rune's enchant state and carries out enchants on it. Init stores the key and the
 * callback, then InfoUpdate draws everything that an enchant can change. OnClickEnchant applies
 * one enchant, remembers the gains, saves and draws again, so lastEnchantedValue is how the result
 * of a click reaches the ability lines. The record is looked up by key in both methods and not
 * kept.
 */
#include "screens/rune/popup_enchant_rune.h"

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/big_int.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/ui/kit.h"
#include "platform/ui/progress_bar.h"
#include "screens/rune/rune_text.h"
#include "screens/skill/screen_bind.h"

using namespace screen_bind;

namespace {

constexpr const char* kGainColour = "40FF40";
constexpr const char* kLossColour = "FF2020";

}  // namespace

std::string PopupEnchantRune::FormatWithSign(float value, AbilityValueType valueType) {
    return rune_text::FormatWithSign(value, valueType);
}

RuneData* PopupEnchantRune::Rune() const {
    return data ? DataManager::inven.runeList.Find(data) : nullptr;
}

// The key has to be stored before InfoUpdate, which finds the rune through it. The grade frame and
// picture are set here alone, as InfoUpdate does not touch them.
void PopupEnchantRune::Init(const RuneData& rune, std::function<void(const RuneData&)> onEnchanted) {
    data = rune.pk;
    onEnchant = std::move(onEnchanted);
    const BaseRune* base = rune.get_baseData();
    const GradeData* grade = base ? DataManager::grade.Find(base->grade) : nullptr;
    SetSprite(spriteGrade, grade ? grade->icon_file_name : std::string());
    SetSprite(spriteIcon, base ? base->icon : std::string());
    InfoUpdate();
}

void PopupEnchantRune::InfoUpdate() {
    const RuneData* rune = Rune();
    const BaseRune* base = rune ? rune->get_baseData() : nullptr;
    if (!base) return;
    // Below the maximum level the enchant button shows; at the maximum the close button takes its
    // place.
    const bool below = rune->reinforceCount < base->maxLevel;
    Show(buttonEnchant, below);
    Show(buttonClose, !below);
    if (below) {
        // The current count is the index of the next price: a rune at +3 reads reinforceCost[3]
        // for the step to +4. A count past the end of the table shows a price of 0.
        const size_t next = size_t(rune->reinforceCount);
        const int64_t price = next < base->reinforceCost.size() ? base->reinforceCost[next] : 0;
        SetText(labelCost, Global::ConvertSIPrefixes(engine::BigInt(price)));
        SetSprite(spriteCost, ResourceManager::GetMoneySpriteName(base->reinforceCostType));
        if (auto* b = buttonEnchant.TryGet()) engine::kit::SetAffordable(b, CanPay(base->reinforceCostType, price));
    }
    SetText(labelName, engine::FormatText("{0} +{1}", Text(base->nameid), rune->reinforceCount));
    for (size_t k = 0; k < size_t(RuneData::kAbilityCount); ++k) {
        const auto& ability = rune->abilityData[k];
        if (!ability) continue;
        std::string line = rune_text::AbilityLine(*rune, int(k));
        // Before the first enchant there are no gains, so the value counts as 0 and nothing is
        // appended. A gain of 5 adds a bracketed part in kGainColour, and one of -5 uses
        // kLossColour.
        const float gain = lastEnchantedValue ? (*lastEnchantedValue)[k] : 0;
        if (gain != 0)
            line += std::string(" [") + (gain > 0 ? kGainColour : kLossColour) + "](" +
                    FormatWithSign(gain, AbilityValueType::Fixed) + ")";
        SetText(labelAbility[k], line);
        // The first and last entries are shown as the ends of the range, so the value list must
        // not be empty.
        SetText(labelEnchant[k], FormatWithSign(ability->value.front(), ability->valueType) + " ~ " +
                                     FormatWithSign(ability->value.back(), ability->valueType));
        if (auto* bar = progAbility[k].TryGet()) bar->SetValue(rune_text::Fill(*ability, rune->abilityValue[k]));
    }
}

// The order matters: the gains are stored before InfoUpdate reads them, and the list is saved
// before others are told. A failed Reinforce leaves the display and the save alone. The callback
// comes last because it may close the popup, so no member should be used after it.
void PopupEnchantRune::OnClickEnchant() {
    RuneData* rune = Rune();
    if (!rune) return;
    const BaseRune* base = rune->get_baseData();
    if (base && rune->reinforceCount >= base->maxLevel) {
        if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_MaxReinforced);
        return;
    }
    Gains gains{};
    if (!rune->Reinforce(gains)) return;
    lastEnchantedValue = gains;
    DataManager::inven.runeList.Save();
    InfoUpdate();
    // The shared inventory data is checked again just for a worn rune.
    if (rune->IsEquiped()) Inven::CheckInvenCommonData();
    if (onEnchant) {
        // The action may close this popup; keep it alive for the call.
        auto keep = onEnchant;
        keep(*rune);
    }
}
