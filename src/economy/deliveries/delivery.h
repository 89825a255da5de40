#pragma once
// Deliveries: a delivery item at its grade's top level is handed in for a currency reward, a few times a day.
// The counters are stored under "delivery".

#include <cstdint>
#include <string>
#include <vector>

#include "economy/data_container.h"
#include "economy/items/item.h"
#include "foundation/data/csv_parser.h"

class DeliveryData {
public:
    // Saved.
    int32_t deliveryNum = 0;
    std::string limit_time;  ///< next reset; empty when nothing was delivered since the last one
    int32_t id = 0;

    bool inUse = false;
    int32_t item_id = 0;
    MoneyType reward_type = MoneyType::None;
    int32_t reward_value = 0;
    bool isLimit = false;
    int32_t daily_limit_value = 0;

    /// Throws when a cell does not parse.
    void LoadData(const CsvRow& cells);
    /// The daily reset of this row; true when it ran.
    bool CheckTime();
    /// Books one delivery: counts it, reports it and pays the reward.
    void Delivery();
    /// Hands the owned item in: books it, then starts the item again from its banked experience while more
    /// deliveries are left today, or holds it at its top level. False when the item is not ready.
    bool DeliverItem();
    /// The owned delivery item; null when not owned.
    ItemPtr Item() const;
};

struct DeliveryList {
    std::vector<DeliveryData> list;
};

class Delivery : public DataContainer {
public:
    static constexpr int kRowCount = 13;
    DeliveryList items;
    bool isSave = false;

    void LoadData() override;
    void SaveData() override;
    void CheckTime();
};
