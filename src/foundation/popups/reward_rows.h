#pragma once
// The rows of currency and amount that the reward popups list, made from the currency row template.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/inventory/money_type.h"

namespace engine {
class Grid;
}

using RewardList = std::vector<std::pair<MoneyType, int64_t>>;

/// The currency rows: a reward cell (icon and amount) and an overview row (icon, name, use and shortcut).
inline constexpr const char* kRewardRowTemplate = "Prefabs/UI/CurrencyRewardItem";
inline constexpr const char* kCurrencyRowTemplate = "Prefabs/UI/CurrencyItem";

/// Replaces the grid's rows with one row of `rowTemplate` per entry, in order (amounts in short form), and lays it
/// out.
void ShowRewardRows(engine::Grid& grid, const RewardList& rewards, const std::string& rowTemplate);
