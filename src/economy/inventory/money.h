#pragma once
// One currency held as a whole number of any size. AddValue is the only way to earn and spend it.

#include <string>

#include "economy/inventory/money_type.h"
#include "platform/core/big_int.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Tween;
}  // namespace engine

class Money {
public:
    explicit Money(MoneyType type = MoneyType::None) : type(type) {}

    engine::BigInt money;
    MoneyType type;
    /// The currency bar's amount for this currency, and its pulse (either may be absent).
    engine::Ref<engine::Label> targetLabel;
    engine::Ref<engine::Tween> targetEffect;

    const engine::BigInt& Get() const { return money; }
    /// Stores the amount and shows it, shortened, on the currency bar (less what is still in flight).
    void Set(const engine::BigInt& amount);
    /// Earns (amount > 0) or spends (amount < 0). A result below zero is refused with a warning: false, nothing
    /// changes. With the developer switch isCheatNoMoney a spend succeeds and changes nothing. Earning pulses the bar.
    bool AddValue(const engine::BigInt& amount, bool save);
    void SaveData() const;

    /// Earns an amount that is shown only as its coins land: it is stored (and saved) now, so quitting while coins
    /// fly loses nothing, and the bar keeps showing the amount without it until `Land` is called for its parts.
    void AddInFlight(const engine::BigInt& amount);
    /// Part of an amount in flight has landed: the bar counts it now and pulses. Never shows more than is stored.
    void Land(const engine::BigInt& amount);
    /// What the currency bar shows: the stored amount less the coins still in flight.
    engine::BigInt Shown() const;
    std::string ToString() const { return money.ToString(); }

private:
    void ShowAmount();
    void Pulse();

    /// Earned and stored, not yet landed on the bar; never more than `money`.
    engine::BigInt inFlight_;
};

/// The stored key of a currency: its name.
const char* MoneyKey(MoneyType type);
