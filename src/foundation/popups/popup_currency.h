#pragma once
// The overview of the six currencies: what each is for and a shortcut to where it is earned.

#include <string>

#include "foundation/popups/base_popup.h"
#include "foundation/popups/reward_rows.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine

class PopupCurrency : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Currency";
    static constexpr int kRows = 6;

    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Grid> grid;
    /// The row template.
    std::string itemPrefab = kCurrencyRowTemplate;

    void Open() override;
    /// Takes the player to the shop and closes.
    void OnClickShop();
};
