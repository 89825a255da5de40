#pragma once
// The item codes a redeemed coupon hands back: "kelvandrino_<anything>_<currency>_<amount>" entries separated by
// commas. Only well-formed entries pay; the rest are skipped.

#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/inventory/money_type.h"
#include "foundation/popups/reward_rows.h"

namespace coupon {

/// The product word every entry of this game starts with (case-sensitive).
inline constexpr std::string_view kProductWord = "kelvandrino";

struct Entry {
    MoneyType type = MoneyType::None;
    int64_t amount = 0;
    bool operator==(const Entry&) const = default;
};

/// The usable entries in text order: four parts, the product word, a currency number that names a currency and a
/// whole amount that fits 64 bits. Anything else, an empty entry included, is skipped.
std::vector<Entry> ParseItemCodes(std::string_view text);

/// Credits every usable entry with saving and lists those the wallet took, in order.
RewardList Credit(std::string_view text);

}  // namespace coupon
