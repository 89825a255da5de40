/*
 * Registers the shop's rows, banners and popups by path, so that other code can create them
 * through engine::Templates.
 */
#include "screens/shop/shop_templates.h"

#include <string>

#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "screens/shop/popup_shop.h"
#include "screens/shop/popup_shop_list.h"
#include "screens/shop/popup_shop_terms.h"
#include "screens/shop/shop_layout.h"

// Has to run before a shop list is filled: TabShop::CreateItemList instantiates rows by path and
// leaves out an offer whose row does not come back.
void RegisterShopTemplates() {
    using namespace shop_layout;
    engine::Templates::Register(kSingleRow, BuildSingleRow);
    engine::Templates::Register(kLeaderRow, BuildLeaderRow);
    engine::Templates::Register(kMoreRow, BuildMoreRow);
    engine::Templates::Register(kPackageBanner, BuildPackageBanner);
    engine::Templates::Register(kLimitedBanner, BuildLimitedBanner);
    engine::Templates::Register(kCostumeBanner, BuildCostumeBanner);
    engine::Templates::Register(kListRow, BuildShopListRow);
    // Popups are keyed by the popup path, a slash and the popup's own kName.
    const std::string path = std::string(UIManager::popupPath) + "/";
    engine::Templates::Register(path + PopupShop::kName, BuildShopPopup);
    engine::Templates::Register(path + PopupShopList::kName, BuildShopListPopup);
    engine::Templates::Register(path + PopupShopTerms::kName, BuildShopTermsPopup);
}
