/*
 * Passes the number read from a pressed button's name to the matching buy handler.
 */
#include "screens/shop/popup_shop_list.h"

#include "platform/core/object.h"

int PopupShopList::ButtonNumber(const engine::Object& button) {
    const std::string& name = button.Name();
    // One final digit is read, so "Row_12" gives 2; a name without one gives -1.
    if (name.empty() || name.back() < '0' || name.back() > '9') return -1;
    return name.back() - '0';
}

void PopupShopList::ClickBuyGold(engine::Object& button) {
    BuyGold(ButtonNumber(button));
}

void PopupShopList::ClickPurchase(engine::Object& button) {
    Purchase(ButtonNumber(button));
}
