/*
 * Runs the daily deliveries: progress comes from the save, the terms from the table. DeliverItem
 * books a handed-in item through Delivery, which also sets the next reset moment, and CheckTime
 * later clears the count and readies the item for the new day.
 */
#include "economy/deliveries/delivery.h"

#include <limits>

#include "economy/achieve/achieve.h"
#include "economy/daily_reset.h"
#include "economy/inventory/inven.h"
#include "economy/items/level.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager_json.h"
#include "foundation/data/data_xls.h"
#include "platform/core/numbers.h"

// Only these three fields are stored, so the terms must be read from the table after each load.
KELVAND_JSON_RECORD(DeliveryData, deliveryNum, limit_time, id)
KELVAND_JSON_RECORD(DeliveryList, list)

void DeliveryData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    id = Int(c, 0);
    inUse = Flag(c, 1);
    item_id = Int(c, 2);
    reward_type = MoneyType(Int(c, 3));
    reward_value = Int(c, 4);
    isLimit = Flag(c, 5);
    daily_limit_value = Int(c, 6);
}

ItemPtr DeliveryData::Item() const {
    return DataManager::inven.deliveryList.Find(item_id);
}

bool DeliveryData::CheckTime() {
    if (!daily_reset::IsDue(limit_time)) return false;
    if (ItemPtr item = Item()) {
        const int32_t top = item->MaxLevel();
        // A used-up day left the item held at its top level, so the new day starts it from zero.
        if (deliveryNum >= daily_limit_value) {
            item->reinforce = 0;
            item->exp = 0;
        } else if (deliveryNum != 0 && item->reinforce >= top &&
                   int64_t(item->GetRemainDeliveryItem(daily_limit_value)) + deliveryNum + 1 >= daily_limit_value) {
            // The banked experience is cut to what the day's remaining deliveries would have used.
            int64_t climb = 0;
            // One climb is the experience from level 0 to the top. With a climb of 1000, a limit
            // of 5 and 2 delivered, 2000 stays banked: the item already at the top covers one
            // delivery, the bank two more.
            for (int l = 0; l < top; ++l)
                climb = engine::SaturatingAdd(climb, DataManager::level.GetNeedExp(l, item->grade));
            item->reinforce = top;
            item->exp = engine::SaturatingMul(climb, daily_limit_value - deliveryNum - 1);
        }
    }
    deliveryNum = 0;
    limit_time.clear();
    return true;
}

void DeliveryData::Delivery() {
    if (deliveryNum < std::numeric_limits<int32_t>::max()) ++deliveryNum;
    DataManager::achieve.AddValue(1, AchieveCategory::Delivery, 0, false);
    DataManager::achieve.AddValue(1, AchieveCategory::DeliveryItem, item_id, false);
    // GetMoney throws for a currency that is not loaded, so such a reward is skipped.
    if (DataManager::inven.money.contains(reward_type))
        DataManager::inven.GetMoney(reward_type).AddValue(reward_value, true);
    if (isLimit && limit_time.empty()) limit_time = daily_reset::NextResetText();
}

bool DeliveryData::DeliverItem() {
    ItemPtr item = Item();
    if (!item || deliveryNum >= daily_limit_value || item->reinforce < item->MaxLevel()) return false;
    // Booking comes first because the test below needs the count that includes this delivery.
    Delivery();
    if (deliveryNum < daily_limit_value) {
        item->reinforce = 0;
        item->AutoReinforce();
    } else {
        item->reinforce = item->MaxLevel();
    }
    DataManager::SaveAllData();
    return true;
}

void Delivery::LoadData() {
    // The save is read first, so the loop can match rows by id and keep their counters. Rows
    // without a saved entry join only when in use.
    saved_state::LoadData("delivery", items);
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& row = DataXls::Table_Data("Delivery_Item", y);
        const int32_t rowId = table_cells::Int(row, 0);
        DeliveryData* stored = nullptr;
        for (auto& d : items.list)
            if (d.id == rowId) stored = &d;
        if (stored) {
            stored->LoadData(row);
        } else {
            DeliveryData fresh;
            fresh.LoadData(row);
            if (fresh.inUse) items.list.push_back(fresh);
        }
    }
}

void Delivery::SaveData() {
    saved_state::SaveData("delivery", items);
}

void Delivery::CheckTime() {
    isSave = false;
    // The call stands left of the || so that each row gets its reset even after an earlier one set
    // isSave.
    for (auto& d : items.list)
        isSave = d.CheckTime() || isSave;
    if (isSave) SaveData();
}
