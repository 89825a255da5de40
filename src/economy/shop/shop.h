#pragma once
// The shop catalogue: the forge boosts, the dungeon sweeps and the shop tab's offers, the goods owned for good
// and the experience boost. Stored under "Shop".

#include <map>
#include <string>
#include <vector>

#include "economy/data_container.h"
#include "economy/shop/shop_data.h"
#include "platform/core/date_time.h"

struct ShopDataList {
    std::vector<ShopData> list;
    /// Takes the counters of the saved rows with the same ids; saved rows of ids no longer sold are dropped.
    void Overwrite(const ShopDataList* saved);
};

class Shop : public DataContainer {
public:
    static constexpr int kRowCount = 158;
    static constexpr int kGoodsRowCount = 401;

    ShopDataList autoList, sweepList, shopList;
    std::vector<GoodsData> goods;
    std::vector<GoodsData> permanentGoods;
    std::map<PackageType, std::vector<ShopData*>> dataDic;
    engine::DateTime boost_exp;
    std::string boost_exp_save;

    void LoadData() override;
    void SaveData() override;
    bool CheckPermanentGoods(GoodsType type) const;
    bool CheckExpBoost(bool save);
    void AddExpBoost(int32_t minutes, bool save);
    ShopData* FindShopData(int32_t id);
    std::vector<GoodsData> GetGoodsDatas(const std::vector<int32_t>& ids) const;
    /// The first leader row of a package kind; null when none.
    ShopData* Leader(PackageType type);
};
