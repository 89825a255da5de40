/*
 * Builds the shop from its tables, overlays the player's saved counters, decides what can be
 * bought and hands out what a purchase grants. Shop::LoadData has to run first, because it fills
 * the row lists and the dataDic pointers that Leader follows. A purchase goes from isPurchaseAble
 * through the payment for its buy_type to SuccessPurchase, which updates the counters, calls
 * GetGoods and saves. Video rewards and store results enter at SuccessPurchase through their own
 * callbacks. The rows reach each other, the inventory and the achievements through DataManager, so
 * a check on one offer can depend on another offer's counters.
 */
#include "economy/shop/shop.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/item_enums.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager_json.h"
#include "foundation/data/data_xls.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "online/ads/ad_manager.h"
#include "online/social/social_manager.h"

// These fields are the ones Overwrite copies back by id. The other columns of a row are read from
// the table at each load, so a changed price or reward also applies to an existing save.
KELVAND_JSON_RECORD(ShopData, id, purchase_num, cooltime, free_cooltime, daily_cooltime)
KELVAND_JSON_RECORD(ShopDataList, list)
KELVAND_JSON_RECORD(Shop, autoList, sweepList, shopList, boost_exp_save)

namespace {

engine::DateTime Now() {
    return engine::DateTime::Now(engine::World::Current().GetClock());
}

// Counts calendar days, not spans of 24 hours: 23:59 and 00:01 of the next day differ by 1.
int64_t DayNumber(const engine::DateTime& t) {
    return (t.Date() - engine::DateTime::MinValue()) / 86400;
}

}  // namespace

void ShopData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    // A cell that throws ends the reading of this row. The fields before it keep their table
    // values, the later ones their defaults, and Shop::LoadData still adds the row.
    try {
        id = Int(c, 0);
        shop_type = ShopType(Int(c, 1));
        package_type = PackageType(Int(c, 2));
        is_package_leader = Flag(c, 3);
        nameid = Int(c, 5);
        descid = Int(c, 7);
        gain_type = ShopGainType(Int(c, 8));
        gain_item_id = Int(c, 9);
        gain_character_type = Int(c, 10);
        gain_level = Int(c, 11);
        goods.clear();
        // Up to six goods ids; a zero cell means an unused slot.
        for (int col = 12; col <= 17; ++col)
            if (int32_t g = Int(c, col)) goods.push_back(g);
        sort_order = Int(c, 18);
        buy_type = BuyType(Int(c, 19));
        cost_type = MoneyType(Int(c, 21));
        cost = Int(c, 22);
        add_reward_type = AddRewardType(Int(c, 23));
        is_rebuy_able = Flag(c, 24);
        rebuy_cooltime = Int(c, 25);
        daily_buy_count = Int(c, 26);
        icon_image = Text(c, 27);
        open_stage_num = Int(c, 28);
        open_tooltip_id = Int(c, 30);
        first_ads_id = Text(c, 31);
        second_ads_id = Text(c, 32);
        third_ads_id = Text(c, 34);
        appear_shop_id = Int(c, 35);
        disappear_shop_id = Int(c, 36);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Table Loaded Error!! \nCause : ") + e.what());
    }
}

bool ShopData::isPurchaseAble() {
    // This test stands before DailybuyEnable because that call can set purchase_num back to 0,
    // which would put a bought one-time offer on sale again.
    if (!is_rebuy_able && purchase_num > 0) return false;
    if (!DailybuyEnable()) return false;
    // Follow-up rows of a package ignore the cool-down. They depend on the leader having been
    // bought and on their own gain condition.
    if (buy_type != BuyType::LeaderFirst) return CheckTime();
    ShopData* leader = DataManager::shop.Leader(package_type);
    return leader && leader->purchase_num > 0 && isGainAble();
}

// Not a pure query: when the stored day has come, or is empty or unreadable, it opens a new period
// by zeroing purchase_num and moving the date to tomorrow. With a limit of 3, a count of 2 passes
// and a count of 3 waits for midnight. The change is not saved here.
bool ShopData::DailybuyEnable() {
    if (daily_buy_count == 0) return true;
    auto day = engine::DateTime::Parse(daily_cooltime);
    if (!daily_cooltime.empty() && day && Now() < *day) return purchase_num < daily_buy_count;
    daily_cooltime = Now().Date().AddDays(1).ToDateString();
    purchase_num = 0;
    return true;
}

bool ShopData::isGainAble() const {
    switch (gain_type) {
        case ShopGainType::None:
            return true;
        case ShopGainType::Item: {
            ItemPtr item = DataManager::inven.FindItemData(gain_item_id);
            return item && item->reinforce >= gain_level;
        }
        case ShopGainType::Level:
            if (gain_character_type == int32_t(CharacterType::Adventurer))
                return DataManager::character.objectData.level >= gain_level;
            if (gain_character_type == int32_t(CharacterType::Spirit))
                return DataManager::spirit.objectData.level >= gain_level;
            // Any other character type can't meet a level condition.
            return false;
        case ShopGainType::Daily: {
            ShopData* leader = DataManager::shop.Leader(package_type);
            if (!leader) return false;
            auto bought = engine::DateTime::Parse(leader->cooltime).value_or(engine::DateTime::MinValue());
            int64_t d = DayNumber(Now()) - DayNumber(bought);
            // The leader's cooltime holds its purchase day, written by GetGoods. On that day d is
            // 0, so sort_order 2 passes (1 >= 1); sort_order 3 passes a day later (2 >= 2), and
            // sort_order 5 needs d = 3.
            return d + 1 >= int64_t(sort_order) - 1;
        }
    }
    return false;
}

// An empty or unreadable time counts as no cool-down. The purchase day that a daily package keeps
// here is already past, so it does not block either.
bool ShopData::CheckTime() const {
    if (cooltime.empty()) return true;
    auto end = engine::DateTime::Parse(cooltime);
    return !end || Now() >= *end;
}

// Compares calendar days: a free purchase at 23:50 allows the next one at 00:10. A clock set back
// does not reopen it, since the day must be strictly later.
bool ShopData::FreebuyEnable() const {
    if (free_cooltime.empty()) return true;
    auto day = engine::DateTime::Parse(free_cooltime);
    return !day || DayNumber(Now()) > DayNumber(*day);
}

// An id of 0 means no condition. A missing row counts as not bought, so it hides the offer in the
// first test and leaves it visible in the second. isPurchaseAble does not consult this.
bool ShopData::CheckAppearance() const {
    Shop& shop = DataManager::shop;
    if (appear_shop_id != 0) {
        ShopData* before = shop.FindShopData(appear_shop_id);
        if (!before || before->purchase_num == 0) return false;
    }
    if (disappear_shop_id != 0) {
        ShopData* after = shop.FindShopData(disappear_shop_id);
        if (after && after->purchase_num > 0) return false;
    }
    return true;
}

void ShopData::Purchase(const std::function<void(PurchaseResult)>& action) {
    auto report = [&](PurchaseResult r) {
        if (action) action(r);
    };
    if (!isPurchaseAble()) return report(PurchaseResult::Fail);
    // A currency the inventory has no entry for is not charged. The contains test comes first so
    // that GetMoney is asked only for kinds that exist.
    auto pay = [&] {
        return !DataManager::inven.money.contains(cost_type) ||
               DataManager::inven.GetMoney(cost_type).AddValue(-engine::BigInt(cost), true);
    };
    switch (buy_type) {
        case BuyType::Cash:
            ResponseIAP(PurchaseResult::Success, true);
            return report(PurchaseResult::Success);
        case BuyType::Money:
            if (!pay()) return report(PurchaseResult::Fail);
            break;
        case BuyType::Ads:
            // The video's callback grants and reports later. Going on to the code below would
            // grant the offer before the video has played.
            PurchaseByVideo(action);
            return;
        case BuyType::DailyFree:
            // The first purchase of a day is free and later ones cost the normal price. The date
            // is set before SuccessPurchase so that its save includes it.
            if (FreebuyEnable())
                free_cooltime = Now().ToDateString();
            else if (!pay())
                return report(PurchaseResult::Fail);
            break;
        case BuyType::LeaderFirst:
        case BuyType::Free:
            break;
        default:
            throw std::out_of_range("buy_type " + std::to_string(int(buy_type)));
    }
    // Granting comes before reporting, so the callback already sees the new counters and goods.
    SuccessPurchase(true);
    report(PurchaseResult::Success);
}

void ShopData::PurchaseByVideo(std::function<void(PurchaseResult)> action) {
    auto* ads = AdManager::I();
    if (!ads) {
        if (action) action(PurchaseResult::AdNoFill);
        return;
    }
    // The video runs on the ad manager, so a finished one pays even when the shop's screen has gone meanwhile.
    const int32_t rowId = id;
    ads->StartRoutine(AdManager::ShowRewardAd(
        ads->GetRef<AdManager>(), first_ads_id, second_ads_id, third_ads_id,
        [rowId, action = std::move(action)](AdManager::AdState state) {
            // Every state other than Rewarded and NoFill is reported as Fail.
            PurchaseResult result = state == AdManager::AdState::Rewarded ? PurchaseResult::Success
                                    : state == AdManager::AdState::NoFill ? PurchaseResult::AdNoFill
                                                                          : PurchaseResult::Fail;
            // The row is looked up again by id because a reload rebuilds the lists while the video
            // plays, which would leave a captured pointer dangling. A rewarded video whose row no
            // longer exists reports Fail.
            ShopData* row = DataManager::shop.FindShopData(rowId);
            if (result == PurchaseResult::Success && row) row->SuccessPurchase(true);
            if (action) action(row || result != PurchaseResult::Success ? result : PurchaseResult::Fail);
        }));
}

void ShopData::SuccessPurchase(bool save) {
    // Checked again here because the video callback and ResponseIAP arrive without a new
    // isPurchaseAble test; a one-time offer confirmed twice is granted once.
    if (!is_rebuy_able && purchase_num > 0) {
        engine::Log::Info("Purchase Fail... Product is already in stock");
        return;
    }
    // A repeatable offer counts up and stops at the largest int32_t instead of overflowing; a
    // one-time offer is simply marked with 1.
    purchase_num =
        is_rebuy_able ? (purchase_num < std::numeric_limits<int32_t>::max() ? purchase_num + 1 : purchase_num) : 1;
    // Reaching the limit closes the offer until tomorrow's date, where DailybuyEnable starts
    // counting from 0 again.
    if (daily_buy_count != 0 && purchase_num >= daily_buy_count)
        daily_cooltime = Now().Date().AddDays(1).ToDateString();
    GetGoods();
    // Must follow GetGoods, which may write a purchase day into cooltime; for a repeatable row the
    // end of the cool-down wins. A rebuy_cooltime of 30 blocks for half an hour.
    if (is_rebuy_able) cooltime = Now().AddMinutes(rebuy_cooltime).ToString();
    // Saving comes after the counters, goods and times have changed, so one save holds the whole
    // purchase.
    DataManager::SaveAllData();
    // A real-money offer is kept in the cloud at once, but only over the signed-in player's own cloud save.
    if (save && buy_type == BuyType::Cash)
        if (auto* social = SocialManager::I(); social && social->OwnsLocalSave()) social->SaveData(true);
}

void ShopData::ResponseIAP(PurchaseResult result, bool save) {
    // A reserved payment is granted like a completed one; other results change nothing.
    if (result == PurchaseResult::Success || result == PurchaseResult::Reserved) SuccessPurchase(save);
}

void ShopData::GetGoods() {
    Shop& shop = DataManager::shop;
    // For sweeps the purchase itself is the effect: SuccessPurchase has moved the counter and no
    // goods are handed out.
    if (shop_type == ShopType::Sweep) return;
    auto granted = shop.GetGoodsDatas(goods);
    if (shop_type == ShopType::Auto) {
        for (const GoodsData& g : granted)
            if (g.type == GoodsType::BoostReinforce)
                DataManager::achieve.AddValue(1, AchieveCategory::AutoHammering, 0);
        return;
    }
    if (package_type == PackageType::Daily) cooltime = Now().ToDateString();
    // Makes the goods count as owned at once. permanentGoods is not stored; Shop::LoadData
    // rebuilds it from the purchase_num of these packages.
    if (IsRemoveAdPackage())
        for (const GoodsData& g : granted) {
            shop.permanentGoods.push_back(g);
            if (g.type == GoodsType::AutoBoost) DataManager::achieve.AddValue(1, AchieveCategory::AutoHammering, 0);
        }
    for (const GoodsData& g : granted) {
        switch (g.type) {
            case GoodsType::Money:
                if (g.goodsType != MoneyType::None && DataManager::inven.money.contains(g.goodsType)) {
                    // HighStage adds the highest stage to the amount: 1000 with a highest stage of
                    // 250 pays 1250. The other reward types add nothing here.
                    int64_t bonus = add_reward_type == AddRewardType::HighStage ? DataManager::achieve.highStage : 0;
                    DataManager::inven.GetMoney(g.goodsType).AddValue(engine::BigInt(g.goodsNum) + bonus, false);
                }
                break;
            case GoodsType::Item:
                if (ItemPtr item = DataManager::item.FindItem(g.goodsItemId)) DataManager::inven.GetItem(item);
                break;
            case GoodsType::BoostExp:
                // The row's cool-down doubles as the length of the boost. No save is needed, since
                // SuccessPurchase saves afterwards.
                shop.AddExpBoost(rebuy_cooltime, false);
                break;
            default:
                break;
        }
    }
}

void ShopDataList::Overwrite(const ShopDataList* saved) {
    if (!saved) return;
    // Matched rows are taken out of this copy, so if an id occurs twice, the second table row gets
    // the second saved row. Table rows without a saved match keep their fresh counters.
    std::vector<ShopData> left = saved->list;
    for (ShopData& row : list) {
        auto it = std::find_if(left.begin(), left.end(), [&](const ShopData& s) { return s.id == row.id; });
        if (it == left.end()) continue;
        row.purchase_num = it->purchase_num;
        row.cooltime = it->cooltime;
        row.free_cooltime = it->free_cooltime;
        row.daily_cooltime = it->daily_cooltime;
        left.erase(it);
    }
}

void Shop::LoadData() {
    autoList.list.clear();
    sweepList.list.clear();
    shopList.list.clear();
    goods.clear();
    permanentGoods.clear();
    // boost_exp may keep an old time, but CheckExpBoost looks at this string first, and empty
    // means no boost.
    boost_exp_save.clear();
    for (int y = 0; y < kRowCount; ++y) {
        ShopData d;
        d.LoadData(DataXls::Table_Data("Shop", y));
        (d.shop_type == ShopType::Sweep  ? sweepList
         : d.shop_type == ShopType::Auto ? autoList
                                         : shopList)
            .list.push_back(std::move(d));
    }
    using namespace table_cells;
    for (int y = 0; y < kGoodsRowCount; ++y) {
        const CsvRow& r = DataXls::Table_Data("Goods", y);
        goods.push_back(
            {Int(r, 0), GoodsType(Int(r, 1)), Int(r, 3), MoneyType(Int(r, 4)), Int(r, 5), Int64(r, 6), Text(r, 7)});
    }
    if (auto saved = saved_state::LoadData<Shop>(DataManager::SHOP_KEY)) {
        autoList.Overwrite(&saved->autoList);
        sweepList.Overwrite(&saved->sweepList);
        shopList.Overwrite(&saved->shopList);
        boost_exp_save = saved->boost_exp_save;
        if (auto t = engine::DateTime::Parse(boost_exp_save)) boost_exp = *t;
    }
    // Has to come before dataDic is filled: sorting moves rows, and pointers taken earlier would
    // then name other offers. For the same reason shopList must not grow or be reordered
    // afterwards. Rows of equal sort_order keep their table order.
    std::stable_sort(shopList.list.begin(), shopList.list.end(),
                     [](const ShopData& a, const ShopData& b) { return a.sort_order < b.sort_order; });
    dataDic.clear();
    // Gives each package kind an entry, even one without offers. The range test below keeps rows
    // of other kinds out of the map, though they stay in shopList.
    for (int k = 0; k < int(PackageType::COUNT); ++k)
        dataDic[PackageType(k)];
    for (ShopData& row : shopList.list)
        if (int(row.package_type) >= 0 && int(row.package_type) < int(PackageType::COUNT))
            dataDic[row.package_type].push_back(&row);
    for (const ShopData& row : shopList.list)
        if (row.IsRemoveAdPackage() && row.purchase_num != 0)
            for (const GoodsData& g : GetGoodsDatas(row.goods))
                permanentGoods.push_back(g);
}

void Shop::SaveData() {
    DataManager::SAVEDATA(DataManager::SHOP_KEY, engine::WriteJson(*this));
}

bool Shop::CheckPermanentGoods(GoodsType type) const {
    return std::any_of(permanentGoods.begin(), permanentGoods.end(),
                       [&](const GoodsData& g) { return g.type == type; });
}

bool Shop::CheckExpBoost(bool save) {
    if (boost_exp_save.empty()) return false;
    // The boost still counts at the exact moment it ends. Once past, the string is cleared;
    // callers that save later themselves pass false.
    if (!(boost_exp < Now())) return true;
    boost_exp_save.clear();
    if (save) SaveData();
    return false;
}

void Shop::AddExpBoost(int32_t minutes, bool save) {
    // A running boost is extended and an expired one restarts from now: 30 minutes added at 12:00
    // give 12:50 if the boost ran until 12:20, else 12:30.
    if (!CheckExpBoost(false)) boost_exp = Now();
    boost_exp = boost_exp.AddMinutes(minutes);
    boost_exp_save = boost_exp.ToString();
    if (save) SaveData();
}

// The pointer leads into one of the lists and is valid until the next LoadData.
ShopData* Shop::FindShopData(int32_t id) {
    for (ShopDataList* l : {&shopList, &autoList, &sweepList})
        for (ShopData& row : l->list)
            if (row.id == id) return &row;
    return nullptr;
}

// The result follows the order of the goods table, not of ids. An id listed twice does not double
// its goods, and unknown ids are passed over.
std::vector<GoodsData> Shop::GetGoodsDatas(const std::vector<int32_t>& ids) const {
    std::vector<GoodsData> out;
    for (const GoodsData& g : goods)
        if (std::find(ids.begin(), ids.end(), g.id) != ids.end()) out.push_back(g);
    return out;
}

ShopData* Shop::Leader(PackageType type) {
    auto it = dataDic.find(type);
    if (it == dataDic.end()) return nullptr;
    // dataDic was filled after sorting, so among several leaders the one with the lowest
    // sort_order wins.
    for (ShopData* row : it->second)
        if (row->is_package_leader) return row;
    return nullptr;
}
