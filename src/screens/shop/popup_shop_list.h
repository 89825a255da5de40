#pragma once
// A list popup of the shop family whose buttons have no behaviour of their own: it opens empty and its handlers
// only read which button was pressed. Nothing in the game opens it.

#include "foundation/popups/base_popup.h"

namespace engine {
class Grid;
class Object;
}  // namespace engine

class PopupShopList : public BasePopup {
public:
    static constexpr const char* kName = "Panel_ShopList";

    engine::Ref<engine::Grid> grid;
    const char* rowTemplate = nullptr;

    void Open() override {}
    void CreateItemList() {}
    void BuyGold(int) {}
    void Purchase(int) {}
    void ClickGotCha(engine::Object&) {}
    void GotCha([[maybe_unused]] int rates) {}
    /// The number at the end of the pressed button's name; the list has nothing to buy with it.
    void ClickBuyGold(engine::Object& button);
    void ClickPurchase(engine::Object& button);
    static int ButtonNumber(const engine::Object& button);
};
