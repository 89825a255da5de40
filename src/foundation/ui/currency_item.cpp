#include "foundation/ui/currency_item.h"

#include "foundation/data/data_xls.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

namespace {

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

}  // namespace

void CurrencyItem::Init(int id) {
    moneyType = MoneyType(DataXls::Table_Int(kTable, kColumnMoneyType, id));
    shortcutType = CurrencyShortcut(DataXls::Table_Int(kTable, kColumnShortcut, id));
    if (auto* l = labelName.TryGet()) l->SetText(TextOf(DataXls::Table_Int(kTable, kColumnName, id)));
    if (auto* l = labelDesc.TryGet()) l->SetText(TextOf(DataXls::Table_Int(kTable, kColumnDesc, id)));
    if (auto* s = spriteIcon.TryGet()) s->SetSprite(DataXls::Table_Text(kTable, kColumnIcon, id));
    if (auto* b = buttonShortcut.TryGet()) b->SetActive(shortcutType != CurrencyShortcut::None);
}

void CurrencyItem::SetReward(MoneyType type, const std::string& amount) {
    moneyType = type;
    if (auto* s = spriteIcon.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(type));
    if (auto* l = labelDesc.TryGet()) l->SetText(amount);
}

void CurrencyItem::OnClickShortcut() {
    // The shop and dungeon tabs this jumps to are not built yet; until they are, the row only tells its screen.
    if (OnShortcut) OnShortcut(*this);
}
