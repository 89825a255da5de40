#pragma once
// Sells one rune for its price, after showing what it is and what it fetches. A worn rune is never sold.

#include <functional>

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine
class RuneData;

class PopupSellRune : public BasePopup {
public:
    static constexpr const char* kName = "Panel_SellRune";

    engine::Ref<engine::Label> labelName, labelMoney;
    engine::Ref<engine::UISprite> spriteGrade, spriteItem, spriteMoney;
    /// The rune's key; the owned list may move its records, so the rune is found by key.
    int32_t data = 0;
    /// Told the sold rune (no longer in the owned list).
    std::function<void(const RuneData&)> onSell;

    void Init(const RuneData& rune, std::function<void(const RuneData&)> onSold);
    void OnClickSell();
    void Open() override {}
};
