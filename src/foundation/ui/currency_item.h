#pragma once
// One row of a currency list: the currency's icon, name and description, and a shortcut to where it is earned.
// The reward popups use the same row as a plain line of icon and amount.

#include <functional>

#include "economy/inventory/money_type.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class UISprite;
}  // namespace engine

enum class CurrencyShortcut : int32_t { None = 0, Shop_Gold = 1, Shop_Ruby = 2, Shop_Jelly = 3, Dungeon = 4, Shop = 5 };

class CurrencyItem : public engine::Component {
public:
    static constexpr const char* kTable = "Currency";
    static constexpr int kColumnMoneyType = 0;
    static constexpr int kColumnName = 2;
    static constexpr int kColumnDesc = 4;
    static constexpr int kColumnIcon = 5;
    static constexpr int kColumnShortcut = 11;

    engine::Ref<engine::Label> labelName, labelDesc;
    engine::Ref<engine::UISprite> spriteIcon;
    /// The shortcut button (optional): hidden for a currency with no shortcut.
    engine::Ref<engine::Object> buttonShortcut;
    std::function<void(CurrencyItem&)> OnShortcut;
    MoneyType moneyType = MoneyType::None;
    CurrencyShortcut shortcutType = CurrencyShortcut::None;

    /// Fills the row from row `id` of the currency table.
    void Init(int id);
    /// Shows a currency and an amount only, as the reward lists do.
    void SetReward(MoneyType type, const std::string& amount);
    /// The row's button: takes the player to where the currency is earned, then tells the screen.
    void OnClickShortcut();
};
