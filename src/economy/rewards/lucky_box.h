#pragma once
// The rewards of the side-view chests, one picked by percentage.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/money_type.h"

struct LuckyBoxData {
    int32_t id = 0;
    MoneyType reward_type = MoneyType::None;
    int32_t reward_value = 0;
    int32_t appearance_percentage = 0;
    std::string lucky_box_image;
};

class LuckyBox {
public:
    static constexpr int kRowCount = 6;
    std::vector<LuckyBoxData> luckyboxes;

    /// Throws when a cell does not parse.
    void LoadData();
    LuckyBoxData& GetRandomLuckyBoxData();
    /// The row a roll of 0 to 99 picks; the first row when none covers it.
    LuckyBoxData& Pick(int roll);
};
