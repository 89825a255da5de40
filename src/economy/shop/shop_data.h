#pragma once
// The shop's offers ("Shop") and what they grant ("Goods"), with the counters and cool-downs that limit buying.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/inventory/money_type.h"
#include "foundation/data/csv_parser.h"

enum class ShopType : int32_t { Auto = 1, Package = 2, Normal = 3, Sweep = 4, Ad = 5, Costume = 6 };
enum class PackageType : int32_t {
    Single = 0,
    Limited = 1,
    Equipment = 2,
    Growth = 3,
    Daily = 4,
    Artifact = 5,
    Ad = 6,
    Costume = 7,
    COUNT = 8
};
enum class ShopGainType : int32_t { None = 0, Item = 1, Level = 2, Daily = 3 };
enum class BuyType : int32_t { Cash = 1, LeaderFirst = 2, Money = 3, Ads = 4, Free = 5, DailyFree = 6 };
enum class AddRewardType : int32_t { None = 0, HighStage = 1, Login = 2 };
enum class GoodsType : int32_t {
    None = 0,
    AutoSkill = 1,
    BoostReinforce = 2,
    AutoWakeup = 3,
    Money = 4,
    ReinforceExp = 5,
    ReinforceSpeed = 6,
    DungeonSweep = 7,
    RemoveAd = 8,
    AutoBoost = 9,
    AutoRandomObject = 10,
    AutoLuckyBox = 11,
    Item = 12,
    BoostExp = 13
};
enum class PurchaseResult : int32_t { None = 0, Success = 1, Fail = 2, Processing = 3, Reserved = 4, AdNoFill = 5 };

struct GoodsData {
    int32_t id = 0;
    GoodsType type = GoodsType::None;
    int32_t descid = 0;
    MoneyType goodsType = MoneyType::None;
    int32_t goodsItemId = 0;
    int64_t goodsNum = 0;
    std::string iconImage;
};

class ShopData {
public:
    // Saved.
    int32_t id = 0;
    int32_t purchase_num = 0;
    std::string cooltime;        ///< end of the rebuy cool-down; for a daily package the day it was bought
    std::string free_cooltime;   ///< the day of the last free purchase
    std::string daily_cooltime;  ///< the day the daily count starts again

    ShopType shop_type = ShopType::Normal;
    PackageType package_type = PackageType::Single;
    bool is_package_leader = false;
    int32_t nameid = 0, descid = 0;
    ShopGainType gain_type = ShopGainType::None;
    int32_t gain_item_id = 0, gain_character_type = 0, gain_level = 0;
    std::vector<int32_t> goods;
    int32_t sort_order = 0;
    BuyType buy_type = BuyType::Money;
    MoneyType cost_type = MoneyType::None;
    int32_t cost = 0;
    AddRewardType add_reward_type = AddRewardType::None;
    bool is_rebuy_able = false;
    int32_t rebuy_cooltime = 0;  ///< minutes
    int32_t daily_buy_count = 0;
    std::string icon_image;
    int32_t open_stage_num = 0;
    int32_t open_tooltip_id = 0;
    std::string first_ads_id, second_ads_id, third_ads_id;
    int32_t appear_shop_id = 0, disappear_shop_id = 0;

    void LoadData(const CsvRow& cells);
    bool isPurchaseAble();
    bool DailybuyEnable();
    bool isGainAble() const;
    bool CheckTime() const;
    bool FreebuyEnable() const;
    bool CheckAppearance() const;
    /// Buys the offer and reports exactly one result (a video offer once its video has ended).
    void Purchase(const std::function<void(PurchaseResult)>& action);
    /// Plays the offer's rewarded video and grants the offer only for one watched to the end.
    void PurchaseByVideo(std::function<void(PurchaseResult)> action);
    void SuccessPurchase(bool save);
    void ResponseIAP(PurchaseResult result, bool save);
    void GetGoods();
    bool IsRemoveAdPackage() const { return package_type == PackageType::Ad && !is_rebuy_able; }
};
