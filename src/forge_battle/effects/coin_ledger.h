#pragma once
// The battle's books of every currency since launch: what was paid out (stored in the wallet) and what landed on the
// currency bar. Over any stretch the wallet grows by exactly what was paid, and once the coins in flight are down
// every amount paid has landed once.

#include "economy/inventory/money_type.h"
#include "platform/core/big_int.h"

namespace coin_ledger {

/// An amount stored in the wallet (a spend, negative, included).
void Paid(MoneyType type, int64_t amount);
/// Part of a paid amount reached the bar.
void Landed(MoneyType type, int64_t amount);
engine::BigInt PaidOut(MoneyType type);
engine::BigInt LandedOnBar(MoneyType type);

}  // namespace coin_ledger
