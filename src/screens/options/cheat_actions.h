#pragma once
// What the developer panel's buttons do, and the texts of its labels. The switches last until the game ends.

#include <string>

#include "economy/inventory/money_type.h"

namespace cheat {

inline constexpr int64_t kMoneyGift = 1'000'000'000;
inline constexpr int kBoostedExp = 1'000'000;
inline constexpr int32_t kStageJump = 150'000;

/// Adds a billion of the currency, with saving.
void CheatMoney(MoneyType type);
/// Hammering experience x1 <-> x1,000,000.
void CheatExp();
/// Both characters to their top level with no experience, then everything is saved.
void CheatLevel();
/// Finishes and claims the first active mission that can still be claimed; false when there is none.
bool CheatAchieve();
/// Moves the best stage up to 150,000; false when it is already there.
bool CheatStage();
/// Game speed 1 -> 2 -> 4 -> 8 -> 1; any other speed (a paused clock) is left alone.
void CheatSpeed();
void CheatMoneyInf();
void CheatInv();
void CheatBuyCondition();

std::string ExpLabel();
std::string SpeedLabel();
std::string MoneyInfLabel();
std::string InvLabel();
std::string BuyCondLabel();

}  // namespace cheat
