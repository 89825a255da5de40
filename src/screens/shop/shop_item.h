#pragma once
// One offer of the shop tab: its picture and name, what it grants, what it costs and whether it can be bought now,
// counting down its cool-down every second.

#include <functional>
#include <map>
#include <vector>

#include "economy/shop/shop_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class Object;
class UISprite;
}  // namespace engine

class ShopItem : public engine::Component {
public:
    /// The absence the time-away reward is asked for to size a log-in offer.
    static constexpr int64_t kLoginRewardSeconds = 1800;

    engine::Ref<engine::UISprite> spriteIcon, gradeIcon, spriteCostType;
    engine::Ref<engine::Label> labelIcon, labelName, labelDesc, labelButton, labelButtonDisable, labelCost,
        labelCooltime;
    engine::Ref<engine::Object> button;
    std::vector<engine::Ref<engine::UISprite>> spriteRewardIcon;
    std::vector<engine::Ref<engine::Label>> labelRewardNum;
    ShopData* data = nullptr;
    std::vector<GoodsData> goods;
    /// Run after a purchase that changes which offers show (the tab shows its page again).
    std::function<void()> onOffersChanged;
    /// Set by the layout: places the description and the reward lines for that many rewards shown.
    std::function<void(int)> arrangeRewards;

    void Init(ShopData& offer);
    /// The button, the price and the countdown as of now.
    void InfoUpdate();
    /// Only the rules inside InfoUpdate (the daily count's reset, the log-in amount), for a row out of sight.
    void UpdateRules();
    /// The currency totals of a whole package page, on the page's last row.
    void SettingLeader(const std::vector<std::pair<MoneyType, int64_t>>& sums);
    void OnClickBuy();
    /// Shows the outcome of a purchase.
    void OnPurchased(PurchaseResult result);

private:
    void ShowGood(size_t slot, const GoodsData& good);
    void ShowSlot(size_t slot, const std::string& icon, const std::string& text);
    void SetName();
    /// The number of reward slots shown, handed to the layout.
    void ArrangeRewards();
    /// The log-in offer's amount for now; false when there is none.
    bool LoginAmount(int64_t& amount);
    void UpdateLoginAmount();
    /// The button's caption and the price as the offer is paid; false when the player cannot pay it now.
    bool ShowPrice();
    void ShowPurchasable();
    void ShowUnavailable();
    std::string Name() const;
};
