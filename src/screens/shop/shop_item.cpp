/*
 * Fills one shop row from its offer and keeps it current. Init stores the offer's address, copies
 * its goods and draws the picture, rewards and name; InfoUpdate then redraws whatever changes with
 * time or money, branching on isPurchaseAble. A click repeats that test before starting the
 * purchase, and the result comes back through OnPurchased. Because the goods are a copy, a changed
 * log-in amount has to be written both to the row and to the shared catalogue.
 */
#include "screens/shop/shop_item.h"

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/items/item_data.h"
#include "economy/rewards/access_reward.h"
#include "economy/shop/shop.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/date_time.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/screen_parts.h"

namespace {

using screens::UiText;

constexpr const char* kRowFrame = "item_box_line_1";
constexpr const char* kGrowIcon = "Icon_Package_Grow_More";
constexpr const char* kDailyIcon = "Icon_Package_Daily_More";

// An unset or expired reference is skipped, so a row layout may leave out parts that the code
// fills.
void SetText(const engine::Ref<engine::Label>& ref, const std::string& text) {
    if (auto* l = ref.TryGet()) l->SetText(text);
}

void ShowLabel(const engine::Ref<engine::Label>& ref, bool on) {
    if (auto* l = ref.TryGet()) l->GetObject().SetActive(on);
}

/// The price's own backing (the cost label's parent), hidden on an offer that is sold for good.
void ShowPriceWell(const engine::Ref<engine::Label>& cost, bool on) {
    if (auto* l = cost.TryGet())
        if (engine::Object* well = l->GetObject().Parent()) well->SetActive(on);
}

std::string LoadText(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// "HH:MM:SS" of the time from now to `until`; empty when no time is set.
std::string Countdown(const std::string& until) {
    auto end = engine::DateTime::Parse(until);
    if (until.empty() || !end) return {};
    // A time already past is held at zero and shows 00:00:00 rather than negative parts.
    int64_t left = std::max<int64_t>(0, *end - engine::DateTime::Now(engine::World::Current().GetClock()));
    // 3725 seconds give 01:02:05. Hours are not split into days, so 90000 seconds give 25:00:00.
    return engine::FormatText("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60);
}

/// Whether the player holds the price; a price in no currency is always held.
bool CanPay(MoneyType type, int64_t cost) {
    return !DataManager::inven.money.contains(type) || DataManager::inven.GetMoney(type).Get() >= cost;
}

}  // namespace

void ShopItem::Init(ShopData& offer) {
    // Only the address is kept, so the offer must stay in place for as long as the row uses it.
    data = &offer;
    if (auto* s = spriteIcon.TryGet()) s->SetSprite(offer.icon_image);
    if (auto* s = gradeIcon.TryGet()) s->SetSprite(kRowFrame);
    ShowLabel(labelIcon, false);
    SetText(labelDesc, LoadText(offer.descid));
    SetText(labelCost, engine::FormatText("{0}", offer.cost));
    if (auto* s = spriteCostType.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(offer.cost_type));

    // The slots are hidden first so that a row filled again with fewer goods keeps no old icons;
    // ArrangeRewards also counts the visible ones.
    for (size_t i = 0; i < spriteRewardIcon.size(); ++i)
        if (auto* s = spriteRewardIcon[i].TryGet()) s->GetObject().SetActive(false);
    goods = DataManager::shop.GetGoodsDatas(offer.goods);
    // Goods beyond the available slots stay in `goods` but are not drawn.
    for (size_t i = 0; i < goods.size() && i < spriteRewardIcon.size(); ++i)
        ShowGood(i, goods[i]);
    ArrangeRewards();
    // SetName comes after the icon is set because some gain types replace the picture. InfoUpdate
    // comes last because log-in and highest-stage offers write their own name over this one.
    SetName();
    InfoUpdate();
}

void ShopItem::ArrangeRewards() {
    if (!arrangeRewards) return;
    // Counts the icons that exist and are switched on, so the layout gets the real number of
    // filled slots, including totals added by SettingLeader.
    arrangeRewards(int(std::count_if(spriteRewardIcon.begin(), spriteRewardIcon.end(),
                                     [](const auto& icon) { return icon && icon->GetObject().ActiveSelf(); })));
}

void ShopItem::ShowGood(size_t slot, const GoodsData& good) {
    switch (good.type) {
        case GoodsType::Item: {
            ItemPtr item = DataManager::item.FindItem(good.goodsItemId);
            // An item id that the item table does not know falls back to the picture and text
            // stored with the good itself.
            if (!item) return ShowSlot(slot, good.iconImage, LoadText(good.descid));
            // The small reward slot prefers the item's icon and falls back to its full image;
            // SetName prefers them the other way round for the large picture.
            return ShowSlot(slot, item->iconName.empty() ? item->imageName : item->iconName, LoadText(item->nameid));
        }
        case GoodsType::Money:
            return ShowSlot(slot, ResourceManager::GetMoneySpriteName(good.goodsType),
                            Global::ConvertSIPrefixes(good.goodsNum));
        default:
            return ShowSlot(slot, good.iconImage, LoadText(good.descid));
    }
}

void ShopItem::ShowSlot(size_t slot, const std::string& icon, const std::string& text) {
    // `slot` indexes the icons unchecked, so callers must keep it below their count. The label
    // list may be shorter, hence its own test below.
    if (auto* s = spriteRewardIcon[slot].TryGet()) {
        s->GetObject().SetActive(true);
        s->SetSprite(icon);
    }
    if (slot < labelRewardNum.size()) SetText(labelRewardNum[slot], text);
}

void ShopItem::SetName() {
    const ShopData& d = *data;
    std::string name = LoadText(d.nameid);
    switch (d.gain_type) {
        case ShopGainType::None:
            // The first good's amount goes in only when the name has a placeholder. Offers with an
            // extra reward are left alone here, as InfoUpdate fills in their number.
            if (Global::CountArguments(name) > 0 && d.add_reward_type == AddRewardType::None && !goods.empty())
                name = engine::FormatText(name, goods.front().goodsNum);
            break;
        case ShopGainType::Item: {
            ItemPtr item = DataManager::item.FindItem(d.gain_item_id);
            if (Global::CountArguments(name) == 1) name = engine::FormatText(name, d.gain_level);
            // The closing tag goes in before the grade colour, so brackets in the colour code
            // cannot be taken for the name's own. "[Rare] Sword" first becomes "[Rare][-] Sword",
            // then the colour code is put in front of "[Rare]".
            if (const size_t close = name.find(']'); close != std::string::npos) name.insert(close + 1, "[-]");
            if (item) {
                if (const size_t open = name.find('['); open != std::string::npos)
                    name.insert(open, ResourceManager::GetGradeColorStr(item->grade));
                if (auto* s = spriteIcon.TryGet())
                    s->SetSprite(item->imageName.empty() ? item->iconName : item->imageName);
                const GradeData* grade = DataManager::grade.Find(item->grade);
                if (auto* s = gradeIcon.TryGet(); s && grade) s->SetSprite(grade->icon_file_name);
            }
            break;
        }
        case ShopGainType::Level:
            name = engine::FormatText(name, d.gain_level);
            if (auto* s = spriteIcon.TryGet()) s->SetSprite(kGrowIcon);
            ShowLabel(labelIcon, true);
            SetText(labelIcon, std::to_string(d.gain_level));
            break;
        case ShopGainType::Daily:
            if (auto* s = spriteIcon.TryGet()) s->SetSprite(kDailyIcon);
            ShowLabel(labelIcon, true);
            // The badge is one less than the sort order, so an offer with sort order 3 shows 2.
            SetText(labelIcon, std::to_string(d.sort_order - 1));
            break;
    }
    SetText(labelName, name);
}

bool ShopItem::LoginAmount(int64_t& amount) {
    MoneyType type = MoneyType::None;
    int32_t message = 0;
    // The reward is worked out for a fixed absence of 1800 seconds, not for the player's real one.
    // When there is none, the goods keep their amounts and the caller leaves the name as it is.
    if (!DataManager::access_reward.LoadReward(kLoginRewardSeconds, type, amount, message)) return false;
    for (size_t i = 0; i < goods.size(); ++i) {
        // Only the first good in the reward's currency takes the amount. If no good matches, the
        // function still returns true and the amount can be used in the name.
        if (goods[i].goodsType != type) continue;
        goods[i].goodsNum = amount;
        // The catalogue's own good takes the amount, so that buying the offer grants it.
        for (GoodsData& row : DataManager::shop.goods)
            if (row.id == goods[i].id) row.goodsNum = amount;
        if (i < labelRewardNum.size()) SetText(labelRewardNum[i], Global::ConvertSIPrefixes(amount));
        break;
    }
    return true;
}

void ShopItem::UpdateLoginAmount() {
    int64_t amount = 0;
    // The name is formatted from the stored text each time, not from the label, whose placeholder
    // is already gone after the first update.
    if (LoginAmount(amount)) SetText(labelName, engine::FormatText(LoadText(data->nameid), amount));
}

void ShopItem::UpdateRules() {
    if (!data) return;
    int64_t amount = 0;
    if (data->gain_type == ShopGainType::None && data->add_reward_type == AddRewardType::Login) LoginAmount(amount);
    // The answer is dropped on purpose: the call is made for the daily reset it carries out on the
    // offer.
    data->isPurchaseAble();
}

void ShopItem::InfoUpdate() {
    if (!data) return;
    if (data->gain_type == ShopGainType::None) {
        if (data->add_reward_type == AddRewardType::Login)
            UpdateLoginAmount();
        else if (data->add_reward_type == AddRewardType::HighStage)
            SetText(labelName, engine::FormatText(LoadText(data->nameid), DataManager::achieve.highStage));
    }
    // Both are put back to their normal state first, because the sold-out branch of
    // ShowUnavailable changes them and nothing else would undo that on a later update.
    ShowLabel(labelButtonDisable, false);
    ShowPriceWell(labelCost, true);
    if (data->isPurchaseAble())
        ShowPurchasable();
    else
        ShowUnavailable();
}

// Fills in caption and price, and reports whether the player can pay. Money is checked for the
// Money and DailyFree types; the others return true whatever the player holds. ShowUnavailable
// also calls this, for the texts alone.
bool ShopItem::ShowPrice() {
    const ShopData& d = *data;
    // In a leader-first package the leader row carries the price, while the other rows are shown
    // as free and to be received.
    const bool follower = d.buy_type == BuyType::LeaderFirst && !d.is_package_leader;
    SetText(labelButton, UiText(follower ? Text_UI_Receive : Text_UI_Buy));
    if (auto* s = spriteCostType.TryGet()) {
        s->grey = false;
        s->GetObject().SetActive(d.buy_type == BuyType::Money || d.buy_type == BuyType::DailyFree);
    }
    switch (d.buy_type) {
        case BuyType::Ads:
            SetText(labelButton, UiText(Text_UI_WatchAd));
            // Shows the views left today: a limit of 5 with 2 used gives "3 / 5". A limit of zero
            // has nothing to count, so the caption is repeated instead.
            SetText(labelCost, d.daily_buy_count ? engine::FormatText("{0} / {1}", d.daily_buy_count - d.purchase_num,
                                                                      d.daily_buy_count)
                                                 : UiText(Text_UI_WatchAd));
            return true;
        case BuyType::Free:
            SetText(labelCost, UiText(Text_UI_Free));
            return true;
        case BuyType::DailyFree:
            // While the free purchase is open the price reads 0 and money is not checked;
            // afterwards the offer behaves like a Money one.
            SetText(labelCost, d.FreebuyEnable() ? std::string("0") : engine::FormatText("{0}", d.cost));
            return d.FreebuyEnable() || CanPay(d.cost_type, d.cost);
        case BuyType::Money:
            SetText(labelCost, engine::FormatText("{0}", d.cost));
            return CanPay(d.cost_type, d.cost);
        case BuyType::LeaderFirst:
            SetText(labelCost, follower ? UiText(Text_UI_Free) : engine::FormatText("{0}", d.cost));
            return true;
        case BuyType::Cash:
            SetText(labelCost, UiText(Text_UI_Cash));
            return true;
    }
    return true;
}

void ShopItem::ShowPurchasable() {
    const bool affordable = ShowPrice();
    if (auto* b = button.TryGet()) engine::kit::SetAffordable(b, affordable);
}

// Tells three cases apart: a one-time offer already bought, a one-time offer whose condition is
// not met yet, and a repeatable offer that is waiting. The first two return early, so the
// countdown is reached by repeatable offers alone.
void ShopItem::ShowUnavailable() {
    const ShopData& d = *data;
    // Sold for good: the texts are emptied and the price backing is hidden, leaving the label for
    // the disabled button.
    if (!d.is_rebuy_able && d.purchase_num > 0) {
        if (auto* b = button.TryGet()) engine::kit::SetAffordable(b, false);
        SetText(labelButton, "");
        SetText(labelCost, "");
        if (auto* s = spriteCostType.TryGet()) s->GetObject().SetActive(false);
        ShowLabel(labelButtonDisable, true);
        ShowPriceWell(labelCost, false);
        return;
    }
    if (!d.is_rebuy_able) {
        // Not yet within reach (a pack's goal not met): what it will cost, dimmed.
        ShowPrice();
        if (auto* b = button.TryGet()) engine::kit::SetAffordable(b, false);
        // ShowPrice clears the grey, so the dimming has to follow it.
        if (auto* s = spriteCostType.TryGet()) s->grey = true;
        return;
    }
    if (auto* b = button.TryGet()) engine::kit::SetAffordable(b, false);
    SetText(labelButton, UiText(Text_UI_WaitCooltime));
    if (auto* s = spriteCostType.TryGet()) s->GetObject().SetActive(false);
    // A count used up for today waits for the next day; otherwise the rebuy cool-down. No time set shows nothing.
    const bool dailyUsedUp = d.daily_buy_count != 0 && d.purchase_num >= d.daily_buy_count;
    SetText(labelCost, Countdown(dailyUsedUp ? d.daily_cooltime : d.cooltime));
}

void ShopItem::SettingLeader(const std::vector<std::pair<MoneyType, int64_t>>& sums) {
    size_t slot = 0;
    // Finds the first free slot, which relies on the shown ones being filled from the front
    // without gaps, as Init does. With two goods shown, the totals start at index 2. A second call
    // without Init in between would add the totals again.
    while (slot < spriteRewardIcon.size() && spriteRewardIcon[slot].TryGet() &&
           spriteRewardIcon[slot]->GetObject().ActiveSelf())
        ++slot;
    for (const auto& [type, total] : sums) {
        // Totals that no longer fit are left out.
        if (slot >= spriteRewardIcon.size()) break;
        ShowSlot(slot++, ResourceManager::GetMoneySpriteName(type), Global::ConvertSIPrefixes(total));
    }
    // Init arranged the row for its own goods; the added totals change the count, so it is
    // arranged again.
    ArrangeRewards();
}

std::string ShopItem::Name() const {
    const auto* l = labelName.TryGet();
    return l ? l->GetText() : std::string();
}

void ShopItem::OnClickBuy() {
    if (!data) return;
    auto* ui = UIManager::I();
    // Tested again at the click, because the state on screen dates from the last update and the
    // offer may have changed since.
    if (!data->isPurchaseAble()) {
        // Follows the cases of ShowUnavailable: a one-time offer already bought is reported as
        // unavailable, anything else as not to be bought right now.
        const bool wait = data->is_rebuy_able || data->purchase_num == 0;
        if (ui) ui->ShowMessagePopup(Name(), UiText(wait ? Text_UI_CannotBuyNow : Text_UI_UnavailableToBuy));
        return;
    }
    // The result may arrive after the row is gone, for instance when the tab has been rebuilt; the
    // reference then tests false and the report does nothing.
    engine::Ref<ShopItem> self = GetRef<ShopItem>();
    auto report = [self](PurchaseResult r) {
        if (self) self->OnPurchased(r);
    };
    // A one-time ad package asks for confirmation first. The answer captures the offer rather than
    // the row, so it does not depend on the row still existing. Without a UI manager the purchase
    // starts straight away.
    if (data->package_type == PackageType::Ad && !data->is_rebuy_able && ui) {
        ShopData* offer = data;
        ui->ShowYesNoPopup(Name(), LoadText(offer->descid), [offer, report] { offer->Purchase(report); });
        return;
    }
    data->Purchase(report);
}

void ShopItem::OnPurchased(PurchaseResult result) {
    auto* ui = UIManager::I();
    int text = 0;
    switch (result) {
        case PurchaseResult::Success:
            text = Text_UI_BuySuccess;
            break;
        case PurchaseResult::Fail:
            text = Text_UI_BuyFail;
            break;
        case PurchaseResult::Reserved:
            text = Text_UI_RestoreReceipt;
            break;
        case PurchaseResult::AdNoFill:
            text = Text_UI_AdNoFill;
            break;
        case PurchaseResult::None:
        // Neither value is a final outcome to report, so no message appears and the offers are
        // left as they are.
        case PurchaseResult::Processing:
            return;
    }
    if (ui) ui->ShowMessagePopup(Name(), UiText(text));
    if (result != PurchaseResult::Success || !data) return;
    const int32_t id = data->id;
    bool changesOffers = false;
    // Looks through the whole list for offers that this purchase makes appear or disappear; the
    // page is shown again only if there is one.
    for (const ShopData& row : DataManager::shop.shopList.list)
        changesOffers |= row.appear_shop_id == id || row.disappear_shop_id == id;
    // This stays the last step, since showing the page again may replace this very row.
    if (changesOffers && onOffersChanged) onOffersChanged();
}
