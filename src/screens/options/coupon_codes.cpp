/*
 * Turns the text of a redeemed coupon into money in the wallet. Credit passes the text to
 * ParseItemCodes, which splits it at commas and each piece at underscores, and keeps a piece once
 * its part count, product word, currency and amount have passed. Credit then pays the entries one
 * at a time and lists those for which AddValue reported success, so the result can be shorter than
 * the parsed list.
 */
#include "screens/options/coupon_codes.h"

#include <charconv>

#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"

namespace coupon {
namespace {

constexpr size_t kParts = 4;
constexpr size_t kCurrencyPart = 2;
constexpr size_t kAmountPart = 3;

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a,,b" gives
// three and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

/// A decimal whole number that takes up the whole text.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12x" the parse stops at the x with 12 read, so the end check is what rejects it.
    return error == std::errc() && end == text.data() + text.size();
}

bool IsCurrency(int number) {
    return number >= static_cast<int>(MoneyType::Gold) && number <= static_cast<int>(MoneyType::Divine);
}

}  // namespace

std::vector<Entry> ParseItemCodes(std::string_view text) {
    std::vector<Entry> entries;
    for (std::string_view code : Split(text, ',')) {
        std::vector<std::string_view> parts = Split(code, '_');
        if (parts.size() != kParts || parts[0] != kProductWord) continue;
        int currency = 0;
        Entry entry;
        if (!ParseWhole(parts[kCurrencyPart], currency) || !IsCurrency(currency)) continue;
        if (!ParseWhole(parts[kAmountPart], entry.amount)) continue;
        entry.type = static_cast<MoneyType>(currency);
        entries.push_back(entry);
    }
    return entries;
}

RewardList Credit(std::string_view text) {
    RewardList credited;
    for (const Entry& entry : ParseItemCodes(text))
        if (DataManager::inven.GetMoney(entry.type).AddValue(entry.amount, true))
            credited.emplace_back(entry.type, entry.amount);
    return credited;
}

}  // namespace coupon
