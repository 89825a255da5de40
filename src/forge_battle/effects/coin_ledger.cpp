/*
 * Keeps two running totals per currency for the life of the process, in maps created on first use.
 * Nothing here resets them or compares one with the other.
 */
#include "forge_battle/effects/coin_ledger.h"

#include <map>

namespace coin_ledger {
namespace {

struct Books {
    std::map<MoneyType, engine::BigInt> paid, landed;
};

Books& B() {
    static Books books;
    return books;
}

// Looks up without inserting, so asking about an unused currency gives 0 and leaves the books
// unchanged.
engine::BigInt Total(const std::map<MoneyType, engine::BigInt>& column, MoneyType type) {
    auto it = column.find(type);
    return it == column.end() ? engine::BigInt(0) : it->second;
}

}  // namespace

void Paid(MoneyType type, int64_t amount) {
    B().paid[type] += engine::BigInt(amount);
}

void Landed(MoneyType type, int64_t amount) {
    B().landed[type] += engine::BigInt(amount);
}

engine::BigInt PaidOut(MoneyType type) {
    return Total(B().paid, type);
}

engine::BigInt LandedOnBar(MoneyType type) {
    return Total(B().landed, type);
}

}  // namespace coin_ledger
