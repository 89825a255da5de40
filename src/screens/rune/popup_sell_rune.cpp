/*
 * Shows a rune with its price and sells it on confirmation. Init keeps the key and the callback;
 * OnClickSell finds the record by that key, pays, removes it, saves the list and then reports the
 * sale.
 */
#include "screens/rune/popup_sell_rune.h"

#include <algorithm>

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/runes/rune.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/big_int.h"
#include "screens/skill/screen_bind.h"

using namespace screen_bind;

void PopupSellRune::Init(const RuneData& rune, std::function<void(const RuneData&)> onSold) {
    data = rune.pk;
    onSell = std::move(onSold);
    const BaseRune* base = rune.get_baseData();
    const GradeData* grade = base ? DataManager::grade.Find(base->grade) : nullptr;
    SetText(labelName, base ? Text(base->nameid) : std::string());
    SetSprite(spriteGrade, grade ? grade->icon_file_name : std::string());
    SetSprite(spriteItem, base ? base->icon : std::string());
    SetSprite(spriteMoney, base ? ResourceManager::GetMoneySpriteName(base->sellCostType) : std::string());
    SetText(labelMoney, Global::ConvertSIPrefixes(engine::BigInt(base ? base->sellCost : 0)));
}

// Ignores clicks once the popup is closing, so a quick second press does nothing. A rune that is
// already gone just closes the popup, while a worn one gives a warning and leaves it open.
void PopupSellRune::OnClickSell() {
    if (state == STATE::CLOSE) return;
    auto& runes = DataManager::inven.runeList.list;
    // Searches the list directly because erase needs an iterator.
    auto at = std::find_if(runes.begin(), runes.end(), [this](const RuneData& r) { return r.pk == data; });
    if (at == runes.end()) return Close();
    if (at->IsEquiped()) {
        if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_CannotSellRune);
        return;
    }
    if (const BaseRune* base = at->get_baseData(); base && DataManager::inven.money.contains(base->sellCostType))
        DataManager::inven.GetMoney(base->sellCostType).AddValue(engine::BigInt(base->sellCost), true);
    // Copied before the erase, which invalidates the iterator; the callback gets this copy.
    const RuneData sold = *at;
    runes.erase(at);
    DataManager::inven.runeList.Save();
    auto keep = onSell;
    if (keep) keep(sold);
    // The callback may have closed the popup already, so the state is tested again.
    if (state != STATE::CLOSE) Close();
}
