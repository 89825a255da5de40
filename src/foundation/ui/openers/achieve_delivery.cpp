// Openers of the achievement, delivery and crafting screens.

#include "forge_battle/town/town_manager.h"
#include "foundation/popups/popup_multi_button.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"
#include "screens/delivery/tab_delivery.h"
#include "screens/shop/tab_shop.h"

namespace {

// Builds the costume shortcut popup, whose two buttons lead to the shop's costume tab and to the
// delivery screen's craft page. Captions come from TextOf, which gives an empty string while there
// is no LocalizationManager. Each button looks up the town when it is clicked, so a click without
// a town does nothing.
std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

}  // namespace

PopupMultiButton* UIManager::ShowCostumeShortcutPopup() {
    engine::Object* o = CreatePopup("Panel_CostumeShortcut");
    auto* popup = o ? o->GetComponent<PopupMultiButton>() : nullptr;
    if (!popup) return nullptr;
    ButtonClass shop;
    shop.text = TextOf(Text_UI_GoShop);
    shop.onClick = [] {
        auto* town = TownManager::I();
        if (!town) return;
        // The shop is opened before tabShop is read; if that gives no TabShop, or it has no
        // tabCostume, the click ends with the shop's own tab.
        town->OnClickTabShop();
        Tab* tab = town->tabShop.TryGet();
        auto* shop = tab ? dynamic_cast<TabShop*>(tab) : nullptr;
        if (auto* costume = shop ? shop->tabCostume.TryGet() : nullptr) shop->OnClickTab(costume->GetObject());
    };
    ButtonClass craft;
    craft.text = TextOf(Text_UI_GoCraft);
    craft.onClick = [] {
        if (auto* town = TownManager::I()) TabDelivery::Show(*town, TabDelivery::Page::Craft);
    };
    popup->Init(TextOf(Text_UI_Costume), TextOf(Text_UI_CostumeShortcut), {shop, craft});
    return popup;
}
