/*
 * Fills a currency row either from the currency table or from a given type and amount, and turns a
 * tap on its shortcut into a move within the town. Init stores the shortcut type that
 * OnClickShortcut later acts on.
 */
#include "foundation/ui/currency_item.h"

#include "economy/shop/shop_data.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "screens/shop/tab_shop.h"

namespace {

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// The shop's page of single goods, brought to the first offer of the row's currency.
void OpenShop(TownManager& town, CurrencyShortcut shortcut) {
    town.OnClickTabShop();
    // The cast gives null for a missing page as well as for one of another type; the tab then
    // stays open without scrolling.
    auto* shop = dynamic_cast<TabShop*>(town.tabShop.TryGet());
    if (!shop) return;
    shop->ChangeTab(PackageType::Single);
    // The plain Shop shortcut matches none of these, so it opens the page without scrolling.
    if (shortcut == CurrencyShortcut::Shop_Gold) shop->ScrollTo(MoneyType::Gold);
    if (shortcut == CurrencyShortcut::Shop_Ruby) shop->ScrollTo(MoneyType::Ruby);
    if (shortcut == CurrencyShortcut::Shop_Jelly) shop->ScrollTo(MoneyType::Jelly);
}

}  // namespace

void CurrencyItem::Init(int id) {
    moneyType = MoneyType(DataXls::Table_Int(kTable, kColumnMoneyType, id));
    shortcutType = CurrencyShortcut(DataXls::Table_Int(kTable, kColumnShortcut, id));
    // The name and description columns hold text ids, to be looked up in the current language,
    // while the icon column holds a sprite name.
    if (auto* l = labelName.TryGet()) l->SetText(TextOf(DataXls::Table_Int(kTable, kColumnName, id)));
    if (auto* l = labelDesc.TryGet()) l->SetText(TextOf(DataXls::Table_Int(kTable, kColumnDesc, id)));
    if (auto* s = spriteIcon.TryGet()) s->SetSprite(DataXls::Table_Text(kTable, kColumnIcon, id));
    if (auto* b = buttonShortcut.TryGet()) b->SetActive(shortcutType != CurrencyShortcut::None);
}

// The amount takes the place of the description. The name label, the shortcut type and the
// shortcut button are left untouched.
void CurrencyItem::SetReward(MoneyType type, const std::string& amount) {
    moneyType = type;
    ResourceManager::SetMoneySprite(type, spriteIcon.TryGet());
    if (auto* l = labelDesc.TryGet()) l->SetText(amount);
}

void CurrencyItem::OnClickShortcut() {
    if (auto* town = TownManager::I()) {
        switch (shortcutType) {
            case CurrencyShortcut::Shop_Gold:
            case CurrencyShortcut::Shop_Ruby:
            case CurrencyShortcut::Shop_Jelly:
            case CurrencyShortcut::Shop:
                OpenShop(*town, shortcutType);
                break;
            case CurrencyShortcut::Dungeon:
                town->OnClickTabDungeon();
                break;
            case CurrencyShortcut::None:
                break;
        }
    }
    // Runs even without a town or a shortcut, and after the move, so the listener finds the new
    // tab already requested.
    if (OnShortcut) OnShortcut(*this);
}
